/*
 * Flies a dragon whose head and wings are separate clips hung on a body that tilts. Each tick
 * places the parts from the body's current rotation, tilts the body for the next placing, runs the
 * common unit logic and then aims the head. The head's clip also times the attack, since atack()
 * lets a flame out only on one of its frames. Letting go of a target can be put off through a
 * short countdown.
 */
#include "game/view/units/UnitDragon.h"

#include "game/model/data/Global.h"
#include "game/view/towers/TowerKinds.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double FLY_ANGLE = 0;
constexpr double REAR_PER_TICK = 0.05;
constexpr int JAWS_START_AFTER_FRAMES = 5;
constexpr int BREATH_FRAME = 5;
constexpr double WINGS_BEHIND_NECK = 15;
constexpr Point WINGS_PIVOT{-5, -3};
constexpr Point BELLY{0, 25};
constexpr double FLOOR_CLEARANCE = 80;
constexpr double LEFT_AIM_CORRECTION = 0.2;
constexpr double TARGET_DROP_DELAY = 0.1;

constexpr DragonRig RED_RIG{.headId = "DragonRedHead",
                            .wingsId = "DragonRedWings",
                            .joint = {-50, -20},
                            .lengthening = {4, -55},
                            .headPivot = {23, 20},
                            .mouth = {-5, 10},
                            .atackAngle = -0.45};
constexpr DragonRig GREEN_RIG{.headId = "DragonGreenHead",
                              .wingsId = "DragonGreenWings",
                              .joint = {-28, -7},
                              .lengthening = {4, -35},
                              .headPivot = {20, 20},
                              .mouth = {-5, 5},
                              .atackAngle = -0.6};

} // namespace

UnitDragon::UnitDragon(const DragonRig& rig, UnitTraits traits) : Unit(std::move(traits)), _rig(rig) {
    arrSoundsDie = {SoundIDS::SOUND_DIE_DRAGON};
}

void UnitDragon::create() {
    Unit::create();
    // Measured once, before the body is ever tilted, so that the spine keeps its length while the
    // dragon rears.
    _bodyWidth = content->width();
    centrePivot(*content);
    // Moving the pivot to the middle shifts the picture, and this shifts it back: with a pivot of
    // (60, 40) the body also stands at (60, 40), so its corner stays at the origin.
    content->setPosition({content->pivotX, content->pivotY});

    _headMc = addMovingPart(_rig.headId);
    _headMc->pivotX = _rig.headPivot.x;
    _headMc->pivotY = _rig.headPivot.y;
    container->setChildIndex(_headMc.get(), 0);
    // The jaws open once per pass of the attack loop, as there is one flame for each.
    _headMc->fps *= static_cast<double>(_headMc->numFrames()) / std::max(1, lastFrame() - prepareAtackFrame);

    _wingsMc = addMovingPart(_rig.wingsId);
    _wingsMc->pivotX = WINGS_PIVOT.x;
    _wingsMc->pivotY = WINGS_PIVOT.y;
    _wingsMc->play();
    placeHeadAndWings();
}

void UnitDragon::onTick(double step) {
    if (!content) return;
    placeHeadAndWings();
    if (!isFrozen()) pose();
    Unit::onTick(step);
    // While frozen, the dragon keeps its tilt and head angle, and a pending drop of the target
    // waits.
    if (isFrozen()) return;
    keepOffFloor();
    if (target) aim();
    countDownToDrop(step);
    setShellPoint(_headMc->position() + _rig.mouth);
}

void UnitDragon::placeHeadAndWings() {
    // The neck travels along an ellipse. For the red rig and a body 100 wide, a level spine is
    // (104, 0), which puts the neck at (54, -20) from the body. At -0.45 radians the spine is
    // about (94, -20) and the neck has risen by some 20 pixels.
    const Point spine{(_bodyWidth + _rig.lengthening.x) * std::cos(content->rotation),
                      (_bodyWidth + _rig.lengthening.y) * std::sin(content->rotation)};
    const Point neck = content->position() + _rig.joint + spine;
    _headMc->setPosition(neck);
    _wingsMc->setPosition({neck.x - _wingsMc->width() - WINGS_BEHIND_NECK, neck.y - _wingsMc->height() / 2});
}

void UnitDragon::pose() {
    if (target) {
        // The test comes before the step, so the body can pass its attack angle by less than one
        // step. From level, the red dragon needs about nine ticks.
        if (content->rotation > _rig.atackAngle) content->rotation -= REAR_PER_TICK;
        if (content->currentFrame() == prepareAtackFrame + JAWS_START_AFTER_FRAMES) _headMc->play();
    } else {
        content->rotation = std::min(FLY_ANGLE, content->rotation + REAR_PER_TICK);
        _headMc->stop();
    }
}

void UnitDragon::keepOffFloor() {
    // With the floor at 600 the limit is 520; from there down the dragon climbs one pixel a tick.
    isYLimit = y >= Global::getFloorY() - FLOOR_CLEARANCE;
    if (isYLimit) y -= 1;
}

void UnitDragon::aim() {
    const double angle = angleOf(target->position() - _headMc->position()) - aimCorrection;
    // The angle is mirrored for a dragon on the right. With the usual correction of 0.6, a raw
    // angle of 1.0 becomes -0.4 on the right and 0.2 on the left.
    currHeadAngle = isOnRight ? -angle : angle - LEFT_AIM_CORRECTION;
    _headMc->rotation = currHeadAngle;
}

void UnitDragon::atack(const std::optional<ShotParams>& params) {
    if (_headMc && _headMc->currentFrame() == BREATH_FRAME) fireOnce(params);
}

Point UnitDragon::afterDeadEffectPoint() const {
    return position() + BELLY;
}

void UnitDragon::stopShoot() {
    const auto* prey = dynamic_cast<const IUnit*>(target.get());
    // A target that is no unit is kept. A unit that does not walk is let go at once. For a walking
    // one the countdown starts, or starts afresh, unless the dragon is attacking, in which case
    // nothing happens.
    if (!prey) return;
    if (prey->state != Constants::STATE_WALK)
        Unit::stopShoot();
    else if (state != Constants::STATE_ATACK)
        _cdLastTarget = TARGET_DROP_DELAY;
}

void UnitDragon::countDownToDrop(double step) {
    if (!_cdLastTarget) return;
    if (*_cdLastTarget > 0) {
        *_cdLastTarget -= step;
        return;
    }
    _cdLastTarget.reset();
    // Calls the base directly, because the override could start the countdown again instead of
    // letting go.
    Unit::stopShoot();
}

void UnitDragon::resumePlayContent() {
    Unit::resumePlayContent();
    // The jaws wait for the next pass of the attack loop.
    if (_headMc && playContent) _headMc->stop();
}

UnitDragonRed::UnitDragonRed() : UnitDragon(RED_RIG, {.barShift = {50, -35}, .iceShift = {20, 0}}) {}

UnitDragonGreen::UnitDragonGreen() : UnitDragon(GREEN_RIG, {.barShift = {35, -30}}) {}

void UnitDragonGreen::create() {
    UnitDragon::create();
    shellGroup = Constants::GROUP_PLAYER;
}

void UnitDragonGreen::onTick(double step) {
    constexpr double AIM_CORRECTION_FACING_LEFT = 1.1;
    UnitDragon::onTick(step);
    // Set after the base tick has aimed, so a change of side reaches the head one tick later.
    aimCorrection = isOnRight ? AIM_CORRECTION : AIM_CORRECTION_FACING_LEFT;
}

void UnitDragonGreen::onDestroy() {
    // Tells the tower that its dragon is gone. A dragon that was not born in such a tower fails
    // the cast and skips this.
    if (auto* lair = dynamic_cast<TowerDragon*>(bornInElement.get())) lair->isDragonExists = false;
    UnitDragon::onDestroy();
}

} // namespace game
