/*
 * Flies shells on an arc and adds the kinds that stick, tumble, burst on landing or climb first.
 * create() turns the record's speed into gravity and derives the pull and the toss from the
 * distance to the target, so it has to run before fly(). After that fly() renews the aim, tests
 * for the ground and moves the shell by one tick. The tumbling kinds add their spin after the base
 * tick, and the rocket holds the arc back until its opening tween has ended.
 */
#include "game/view/shells/ShellBalistic.h"

#include "game/model/CombatProxies.h"
#include "game/view/Motion.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/UnitDragon.h"

#include <array>
#include <cmath>

namespace game {

namespace {

/// Pixels a tick upwards, for every 100 pixels of distance.
constexpr double TOSS = 1.5;
constexpr double ARC_HIDE_WITHIN = 15;
constexpr Point TOWER_AIM_FROM_TOP_RIGHT{-10, 15};
constexpr int STUCK_FRAME = 1;
constexpr double LEAST_SPIN = -0.8;
constexpr double MOST_SPIN = 0.7;

constexpr double ROCKET_RISE_TIME = 1.2;
constexpr double RACK_FACING_RIGHT = -50;
constexpr double RACK_FACING_LEFT = 100;
/// The control points of the climb, from the rack of a tank that faces right.
constexpr std::array<Point, 5> ROCKET_LOOP{{{0, -200}, {-50, -250}, {-100, -200}, {-65, -150}, {-20, -100}}};

double randomSpin() {
    return randomBetween(LEAST_SPIN, MOST_SPIN);
}

} // namespace

void ShellBalistic::create() {
    Shell::create();
    if (!target) return;
    const Point targetSize = target->size();
    // Shifts the aim sideways by a part of the target's width, so that shots at one target do not
    // share a single point. A dragon keeps the offset it had.
    if (!dynamic_cast<const UnitDragon*>(target.get()))
        aimOffset.x = -targetSize.x / 6 + engine::random() * targetSize.x / 4;

    // Distance is measured to a point one target height above its position. With a record speed of
    // 1 and a distance of 400, the pull is sqrt(400 * 1) = 20 pixels a tick and the toss is -400 /
    // 100 * 1.5 = -6.
    const Point toTarget = target->position() - position();
    const double dist = lengthOf({toTarget.x, toTarget.y - targetSize.y});
    _g = speed;
    speed = std::sqrt(dist * _g);
    _startSpeed = {std::cos(angleOf(toTarget)), -dist / 100 * TOSS};
}

void ShellBalistic::fly() {
    if (!renewAim() || landsOn(floorPosY - GROUND_ABOVE_FLOOR)) return;
    // A tower's position is its top left corner, so its width is added to reach the right edge.
    // This follows renewAim(), so the new offset counts from the next step.
    if (dynamic_cast<const ITower*>(target.get())) aimOffset = Point{target->width(), 0} + TOWER_AIM_FROM_TOP_RIGHT;
    if (std::abs(toAim.x) <= ARC_HIDE_WITHIN) visible = false;

    // Half of the gravity goes in here and the whole of it into the toss afterwards, which gives
    // the mean speed over the tick. With a toss of -6 and gravity 2 the vertical parts run -5, -3,
    // -1, 1, 3.
    const Point move = fromAngle(angleOf(toAim), speed) + _startSpeed + Point{0, _g / 2};
    setPosition(position() + move);
    _startSpeed.y += _g;
    if (rotateToPath && !wasHit()) rotation = angleOf(move);
}

// Replaces the base version, which would set lifeTime to 0 and so end the shell at once. A clip
// with a single frame is left as it is.
void ShellBalistic::doAfterFloor() {
    if (content && content->numFrames() > STUCK_FRAME) content->setCurrentFrame(STUCK_FRAME);
}

ShellTowerArrow::ShellTowerArrow() {
    arrSoundsCreated = {SoundIDS::SOUND_TOWER_ARROWS};
    arrSoundsEnded = {SoundIDS::SOUND_SHOOT_IN_ROCK2};
}

ShellBallista::ShellBallista() {
    arrSoundsCreated = {SoundIDS::SOUND_TOWER_BALLISTA};
}

ShellUnitArrow::ShellUnitArrow() {
    arrSoundsCreated = {SoundIDS::SOUND_GOBLIN_ARCHER_ATACK};
    arrSoundsEnded = {SoundIDS::SOUND_SHOOT_IN_ROCK1, SoundIDS::SOUND_SHOOT_IN_ROCK2};
}

void ShellBomb::create() {
    ShellBalistic::create();
    // The spin is in radians a tick, and rotateToPath must be off or fly() would overwrite it.
    _randRot = randomSpin();
    rotateToPath = false;
}

void ShellBomb::onTick(double step) {
    ShellBalistic::onTick(step);
    if (!isOnFloor) rotation += _randRot;
}

void ShellBossCannon::onTick(double step) {
    ShellBalistic::onTick(step);
    // Tested after the base tick, so a landing counts in the tick in which it happens.
    if (isOnFloor) timeLeft = true;
}

ShellRock::ShellRock() {
    rotateToPath = false;
    arrSoundsCreated = {SoundIDS::SOUND_CATAPULT};
    arrSoundsEnded = {SoundIDS::SOUND_UNIT_BAT};
}

void ShellRock::create() {
    ShellBalistic::create();
    _randRot = randomSpin();
}

void ShellRock::onTick(double step) {
    ShellBalistic::onTick(step);
    rotation += _randRot;
    if (isOnFloor) timeLeft = true;
}

void ShellRocket::create() {
    ShellBalistic::create();
    if (!target) return;
    // Without a target there is no tween, and _hasRisen stays false: fly() then removes the
    // rocket.
    rotation -= engine::PI / 4;
    const bool facesRight = !bornInElement || bornInElement->scaleX > 0;
    x += facesRight ? RACK_FACING_RIGHT : RACK_FACING_LEFT;

    // The loop is relative to the rack, so x must be shifted first. For a tank that faces left,
    // the x offsets are mirrored: -50 becomes 50 to the right.
    std::vector<Point> arrPointsPath(ROCKET_LOOP.begin(), ROCKET_LOOP.end());
    for (Point& point : arrPointsPath)
        point = {facesRight ? x + point.x : x - point.x, y + point.y};
    // The climb ends where the target stands now; later movement is followed once _hasRisen is
    // set.
    const Point aim = target->position() + aimOffset;
    Tweener::addTween(
        *this, {{Prop::x, aim.x}, {Prop::y, aim.y}},
        {.time = ROCKET_RISE_TIME, .bezier = std::move(arrPointsPath), .onComplete = [this] { _hasRisen = true; }});
}

void ShellRocket::fly() {
    if (_hasRisen) {
        ShellBalistic::fly();
        return;
    }
    // During the climb the tween moves the rocket, and this method merely checks for ground and
    // target and turns it along the way covered since the last tick.
    if (landsOn(floorPosY)) return;
    if (!target) {
        vanish();
        return;
    }
    if (_prewP) rotation = angleOf(position() - *_prewP);
    _prewP = position();
}

void ShellRocket::doAfterFloor() {
    createExplosion();
    proxy<ShellsProxy>().removeShellFromField(*this);
}

} // namespace game
