/*
 * Flies one picture along an arc: the constructor picks a target below the floor and fixes the
 * speeds, then each throwBone() call moves the picture one step. Past the limit it sets
 * isLimitDistance and leaves the call of destroy() to its owner.
 */
#include "game/view/debris/DroppingObject.h"

#include "game/model/data/Global.h"
#include "game/view/Motion.h"

#include <cmath>

namespace game {

namespace {

constexpr double GRAVITY = 1.2;
constexpr double AIM_BELOW_FLOOR = 100;
constexpr double FASTEST_SPIN = 0.5;

} // namespace

// _speed and _startSpeed are worked out from _pointTarget, so that field must stay declared before
// them. A target 750 pixels away gives a speed of the root of 900, or 30.
DroppingObject::DroppingObject(std::shared_ptr<DisplayObject> picture, double power, double range, double flyLimit)
    : dropTarget(std::move(picture)),
      _flyLimit(flyLimit),
      _pointTarget{randomBetween(-range / 2, range / 2), Global::getFloorY() + AIM_BELOW_FLOOR},
      _speed(std::sqrt(lengthOf(_pointTarget) * GRAVITY)),
      _startSpeed{std::cos(angleOf(_pointTarget)), -power},
      _randRot(randomBetween(-FASTEST_SPIN, FASTEST_SPIN)) {
    dropTarget->pivotX = dropTarget->width() / 2;
    dropTarget->pivotY = dropTarget->height() / 2;
    addChild(dropTarget);
    touchable = false;
}

void DroppingObject::throwBone() {
    if (!dropTarget) return;
    const Point from = dropTarget->position();
    const Point to = from + fromAngle(angleOf(_pointTarget - from), _speed) + _startSpeed + Point{0, GRAVITY / 2};
    _startSpeed.y += GRAVITY;
    dropTarget->setPosition(to);
    dropTarget->rotation += _randRot;
    if (localToGlobal(to).y >= Global::getFloorY() + _flyLimit) isLimitDistance = true;
}

void DroppingObject::destroy() {
    removeChildren(true);
    // With dropTarget gone, a later throwBone() returns at once.
    dropTarget.reset();
    removeFromParent(true);
}

} // namespace game
