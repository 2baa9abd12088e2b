#pragma once

#include "game/view/units/Unit.h"

namespace game {

/// How a dragon's head and wings hang on its body. Lengths are in pixels and angles in radians.
struct DragonRig {
    std::string_view headId;
    std::string_view wingsId;
    /// Where the spine starts, from the body's middle.
    Point joint;
    /// Added to the body's width to give the spine's reach along x and along y.
    Point lengthening;
    Point headPivot;
    /// Where the flame starts, from the head's pivot.
    Point mouth;
    /// How far the body rears to attack.
    double atackAngle = 0;
};

/// A flyer of three parts. It rears up at its target and breathes once per pass of its attack loop, when its jaws
/// open.
class UnitDragon : public Unit {
public:
    explicit UnitDragon(const DragonRig& rig = {}, UnitTraits traits = {});

    void create() override;
    void onTick(double step) override;
    void atack(const std::optional<ShotParams>& params) override;
    /// Holds on to a tower, and lets a walking unit go only after a moment.
    void stopShoot() override;
    void resumePlayContent() override;

    /// The flame starts at this angle.
    double currHeadAngle = 0;

protected:
    static constexpr double AIM_CORRECTION = 0.6;

    Point afterDeadEffectPoint() const override;

    /// Taken off the head's aim.
    double aimCorrection = AIM_CORRECTION;

private:
    void placeHeadAndWings();
    void pose();
    void keepOffFloor();
    void aim();
    void countDownToDrop(double step);

    DragonRig _rig;
    std::shared_ptr<MovieClip> _headMc;
    std::shared_ptr<MovieClip> _wingsMc;
    double _bodyWidth = 0;
    /// Seconds until the target is let go, while that is pending.
    std::optional<double> _cdLastTarget;
};

class UnitDragonRed : public UnitDragon {
public:
    UnitDragonRed();
};

/// The player's dragon, sent out by a dragon tower.
class UnitDragonGreen : public UnitDragon {
public:
    UnitDragonGreen();

    void create() override;
    void onTick(double step) override;

protected:
    void onDestroy() override;
};

} // namespace game
