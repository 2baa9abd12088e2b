#pragma once

#include "engine/display/Sprite.h"
#include "game/Engine.h"

#include <memory>

namespace game {

/// A picture tossed up from its owner's position, which falls, spinning, towards a random point below the floor. It has
/// no tick of its own: its owner moves it.
class DroppingObject : public Sprite {
public:
    /// `power` is the toss in pixels a tick, `range` the width over which pieces spread, and `flyLimit` how far below
    /// the floor line the flight ends.
    DroppingObject(std::shared_ptr<DisplayObject> picture, double power, double range, double flyLimit);

    /// One step of the flight.
    void throwBone();
    void destroy();

    std::shared_ptr<DisplayObject> dropTarget;
    /// It has reached the end of its flight.
    bool isLimitDistance = false;

private:
    double _flyLimit;
    Point _pointTarget;
    double _speed;
    Point _startSpeed;
    double _randRot;
};

} // namespace game
