#pragma once

#include "game/view/shells/IShell.h"

namespace game {

/// The base of every shell kind. It homes on its aim point at a constant speed, one step per tick; once its target is
/// lost it flies on the way it faces.
class Shell : public IShell {
public:
    Shell();

    void create() override;
    void onTick(double step) override;
    void fly() override;

    void setShellVo(const ShellVO* record) override;
    void setPerc(double percent) override;

    /// Turn to the heading on each step.
    bool rotateToPath = true;
    /// The height at which it counts as landed.
    double floorPosY;
    /// The heading of the last straight step.
    double angle = UNSET;

protected:
    /// How far above the base floor line the shots of towers meet the ground.
    static constexpr double GROUND_ABOVE_FLOOR = 50;

    void onDestroy() override;

    virtual void checkShellLifeTime(double step);
    virtual void doAfterFloor() { lifeTime = 0; }

    /// A life count for kinds that a hit does not end.
    void countLife(double step);
    /// Renews the aim point from the target. A shell that never had one vanishes, and this gives false.
    bool renewAim();
    /// True, after doAfterFloor(), when the shell is at or below `line`.
    bool landsOn(double line);
    /// Leaves the field without a sound or an effect.
    virtual void vanish();
    /// Asks for the shell's explosion, on its target if it still has one.
    void createExplosion();

    /// From the target's position to the aim point.
    Point aimOffset;
    /// The aim point, and the way from the shell to it, when it last had a target.
    std::optional<Point> tp;
    Point toAim;

private:
    void aimAtTarget();
};

} // namespace game
