/*
 * Sets up the shells that do not fly the arc: straight shots, dragon flames, a lobbed mine and a
 * beam. The straight shots just change sounds and landing height and leave the flight to Shell. A
 * flame takes its direction from the dragon once, at creation, and ends with its clip. The mine
 * hands its flight to a tween, while the beam does not travel at all: on each step it rebuilds a
 * chain of clips between its start and the target.
 */
#include "game/view/shells/ShellKinds.h"

#include "game/model/vo/ValueObjects.h"
#include "game/view/Motion.h"
#include "game/view/Requests.h"
#include "game/view/units/UnitDragon.h"

#include <cmath>

namespace game {

namespace {

constexpr double BREATH_GAP = 15;
constexpr double LEVEL_FLAME_PIVOT_Y = 3;

constexpr double MINE_ABOVE_FLOOR = 45;
constexpr double MINE_NEAREST = 100;
constexpr double MINE_FARTHEST = 300;
constexpr double MINE_ARC_HEIGHT = 100;
constexpr double MINE_FLIGHT_TIME = 1;

constexpr Point BEAM_START_FACING_RIGHT{-22, 0};
constexpr Point BEAM_START_FACING_LEFT{22, 5};
/// A remainder shorter than this stretches the last segment instead of getting one of its own.
constexpr double SHORTEST_SEGMENT = 0.4;

} // namespace

ShellBullet::ShellBullet() {
    // y grows downwards, so subtracting raises the landing line.
    floorPosY -= GROUND_ABOVE_FLOOR;
    arrSoundsCreated = {SoundIDS::SOUND_TOWER_RIFLES};
}

ShellCannon::ShellCannon() {
    floorPosY -= GROUND_ABOVE_FLOOR;
    arrSoundsCreated = {SoundIDS::SOUND_TOWER_CANNON};
}

ShellFireBall::ShellFireBall() {
    arrSoundsCreated = {SoundIDS::SOUND_ORK_SHAMAN};
    arrSoundsEnded = {SoundIDS::SOUND_EXP_FIREBALL};
}

ShellDragonFire::ShellDragonFire() {
    arrSoundsCreated = {SoundIDS::SOUND_DRAGON_ATACK};
}

void ShellDragonFire::create() {
    Shell::create();
    isSolid = true;
    const auto* dragon = dynamic_cast<const UnitDragon*>(bornInElement.get());
    if (!dragon) return;

    const auto* prey = dynamic_cast<const IUnit*>(target.get());
    const bool isLevel = prey && prey->type == Constants::TYPE_AIR;
    if (isLevel) pivotY = LEVEL_FLAME_PIVOT_Y;
    // Against air units the flame follows the head; otherwise it points 45 degrees further down. A
    // negative scaleX mirrors the image, so the angle changes sign with it.
    const double aim = dragon->currHeadAngle + (isLevel ? 0 : engine::PI / 4);
    scaleX = dragon->scaleX;
    rotation = scaleX > 0 ? aim : -aim;
}

void ShellDragonFire::onTick(double step) {
    Shell::onTick(step);
    if (content && content->currentFrame() == lastFrame()) timeLeft = true;
}

void DragonBreath::create() {
    ShellDragonFire::create();
    // A negative pivot pushes the image forward along the flame, on either side, because scaleX
    // mirrors the pivot too.
    pivotX = -BREATH_GAP;
}

void ShellMine::create() {
    Shell::create();
    const double distance = randomBetween(MINE_NEAREST, MINE_FARTHEST);
    // The landing place is fixed here, 100 to 300 pixels away. Missing params count as the left
    // side: from x = 500 a distance of 200 gives 300.
    _randX = !params || params->sideLeft ? x - distance : x + distance;
    floorPosY -= MINE_ABOVE_FLOOR;
}

void ShellMine::fly() {
    // The flag is not lowered again, so the tween starts once. isOnFloor comes from its end, since
    // landsOn() is not called here.
    if (_isTweening) return;
    _isTweening = true;
    Tweener::addTween(*this, {{Prop::x, _randX}, {Prop::y, floorPosY}},
                      {.time = MINE_FLIGHT_TIME, .bezier = {{_randX, y - MINE_ARC_HEIGHT}}, .onComplete = [this] {
                           isOnFloor = true;
                       }});
}

void ShellRay::create() {
    shellGroup = Constants::GROUP_BEAM;
    undetectable = true;
    isBlowable = isExplosionId(_shellVo->afterHitEffectId);
    // Measured once on a spare clip, as the unit of length for the whole chain.
    _rayWidth = makeClip(id)->width();
    _rCont = addNew<Sprite>();
    if (creationPoint)
        _rCont->setPosition(*creationPoint + (onRight ? BEAM_START_FACING_RIGHT : BEAM_START_FACING_LEFT));
    touchable = false;
}

void ShellRay::fly() {
    if (target && _rCont) stretchToTarget();
    // An empty chain means that the target stands exactly on the start of the beam.
    if (!target || _arrRays.empty()) {
        vanish();
        return;
    }
    for (const auto& segment : _arrRays)
        segment->setCurrentFrame(randomIndex(segment->numFrames()));
}

void ShellRay::stretchToTarget() {
    const Point span = target->position() - _rCont->position();
    // Length in segments. With clips 50 wide, 225 pixels are 4.5: five segments, the last scaled
    // to 0.5. 210 pixels are 4.2: four segments, the last stretched to 1.2. 10 pixels still get
    // one segment, scaled to 0.2.
    const double length = lengthOf(span) / _rayWidth;
    const auto whole = static_cast<std::size_t>(toInt(length));
    const double remainder = length - std::floor(length);
    const bool needsStub = remainder >= SHORTEST_SEGMENT || (whole == 0 && remainder > 0);
    const std::size_t count = needsStub ? whole + 1 : whole;

    // Surplus segments leave the container before the list drops them, or they would stay on show.
    for (; _arrRays.size() > count; _arrRays.pop_back())
        _arrRays.back()->removeFromParent(true);
    while (_arrRays.size() < count)
        _rCont->addChild(_arrRays.emplace_back(makeClip(id)));

    angle = angleOf(span);
    for (std::size_t i = 0; i < count; ++i) {
        const auto start = static_cast<double>(i);
        _arrRays[i]->setPosition(fromAngle(angle, start * _rayWidth));
        _arrRays[i]->rotation = angle;
        _arrRays[i]->scaleX = i + 1 < count ? 1 : length - start;
    }
}

void ShellRay::vanish() {
    // Lowered before the base removes the beam, because onDestroy() asks for an explosion.
    isBlowable = false;
    Shell::vanish();
}

void ShellRay::onDestroy() {
    createExplosion();
    _arrRays.clear();
    _rCont.reset();
    Shell::onDestroy();
}

} // namespace game
