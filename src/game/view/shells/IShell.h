#pragma once

#include "game/model/vo/ShotParams.h"
#include "game/view/ViewElement.h"

#include <memory>
#include <optional>

namespace game {

struct ShellVO;

/// A shot crossing the field. Its position is its centre. It finds nothing by itself: it moves, counts its life and
/// raises the flags that ShellsManager reads.
class IShell : public ViewElement {
public:
    /// Null once the shell is destroyed.
    const ShellVO* shellVo() const { return _shellVo; }
    virtual void setShellVo(const ShellVO* record) = 0;

    /// The shell has dealt its blow to a unit.
    bool wasHit() const { return _wasHit; }
    /// A blowable shell keeps its damage for its explosion.
    void setWasHit(bool value) {
        if (!isBlowable) damage = 0;
        _wasHit = value;
    }

    double perc() const { return _perc; }
    /// Stores that percentage of the life left, scaled by the game speed.
    virtual void setPerc(double percent) = 0;

    /// One step of the flight.
    virtual void fly() = 0;
    virtual bool isOnLastPoint() const { return false; }

    /// Its time is up: ShellsManager ends it on the next pass.
    bool timeLeft = false;
    std::shared_ptr<IViewElement> target;
    /// Pixels a tick.
    double speed = 0;
    std::optional<ShotParams> params;
    /// Seconds of life left; not a number for a shell that never expires.
    double lifeTime = 0;
    double damage = 0;
    /// Ends in an explosion.
    bool isBlowable = false;
    std::optional<Point> creationPoint;
    int hp = 0;
    bool onRight = false;
    bool isOnFloor = false;
    /// Not filed into tiles.
    bool undetectable = false;
    /// Passes through what it hits.
    bool isSolid = false;

protected:
    const ShellVO* _shellVo = nullptr;
    double _perc = 0;

private:
    bool _wasHit = false;
};

} // namespace game
