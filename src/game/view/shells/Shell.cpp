/*
 * Flies a shot from its starting point to its target and ends its life. The record must be set
 * before create, which places the shell, stretches its life and takes aim. Each tick then renews
 * the aim, checks the floor, takes one step and counts down; expiry only raises timeLeft, whereas
 * a shell with nothing to aim at removes itself.
 */
#include "game/view/shells/Shell.h"

#include "game/model/CombatProxies.h"
#include "game/model/GameProxy.h"
#include "game/model/data/Global.h"
#include "game/model/vo/ValueObjects.h"
#include "game/view/Motion.h"
#include "game/view/Requests.h"
#include "game/view/units/IUnit.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double FLOOR_DEPTH = 25;
constexpr double LARGEST_AIM_BOX = 150;
/// A shot this close to its mark would be seen poking through it.
constexpr double HIDE_WITHIN = 20;
constexpr double STRAY_BLAST_RISE = 50;
constexpr double START_PERC = 125;

} // namespace

Shell::Shell() : floorPosY(Global::getFloorY() + FLOOR_DEPTH) {
    needContent = true;
}

void Shell::setShellVo(const ShellVO* record) {
    _shellVo = record;
    id = record->id;
    hp = record->hp;
    lifeTime = record->shellLife;
    speed = record->shellSpeed * proxy<GameProxy>().gameSpeed;
    containerId = record->containerId;
}

void Shell::setPerc(double percent) {
    // A life of 4 at 125 percent and game speed 1 stores 5.
    _perc = lifeTime * percent / 100 * proxy<GameProxy>().gameSpeed;
}

void Shell::create() {
    IShell::create();
    centrePivot(*this);
    if (_shellVo->animated) playOnClock(*content);

    // The shooter's shell point comes first, then a given creation point, then the shooter's own
    // position.
    if (bornInElement && bornInElement->shellPoint())
        setPosition(*bornInElement->shellPoint());
    else if (creationPoint)
        setPosition(*creationPoint);
    else if (bornInElement)
        setPosition(bornInElement->position());

    isBlowable = isExplosionId(_shellVo->afterHitEffectId);
    setPerc(START_PERC);
    if (target) aimAtTarget();
    touchable = false;
}

void Shell::aimAtTarget() {
    // A unit's position is its middle; a tower's is its corner, so shots scatter over its face.
    if (!dynamic_cast<const IUnit*>(target.get())) {
        // A tower 120 wide gives an x offset between 20 and 60; anything wider than 150 counts as
        // 150, so 25 to 75.
        const double w = std::min(target->width(), LARGEST_AIM_BOX);
        const double h = std::min(target->height(), LARGEST_AIM_BOX);
        aimOffset = {randomBetween(w / 6, w / 2), randomBetween(h / 6, h / 2)};
    }
    // Needs the position that create has just set.
    if (!isSolid) rotation = angleOf(target->position() - position());
}

void Shell::onTick(double step) {
    if (!timeLeft) fly();
    checkShellLifeTime(step);
}

void Shell::fly() {
    // After a failed aim the shell is already destroyed, so nothing more may be done with it here.
    if (!renewAim() || landsOn(floorPosY)) return;
    if (!isSolid && std::abs(toAim.x) <= HIDE_WITHIN) visible = false;

    // A mirrored shell points away from its rotation.
    const double mirror = scaleX < 0 ? engine::PI : 0;
    // Without a target the shell flies straight on along its rotation, turned by half a circle if
    // mirrored.
    angle = target ? angleOf(toAim) : rotation + mirror;
    if (rotateToPath && !wasHit() && damage != 0) rotation = angle - mirror;
    setPosition(position() + fromAngle(angle, speed));
}

bool Shell::renewAim() {
    if (target) {
        // Kept after the target is gone, so a shell that has aimed once flies on instead of
        // vanishing.
        tp = target->position() + aimOffset;
        toAim = *tp - position();
    }
    if (tp) return true;
    vanish();
    return false;
}

bool Shell::landsOn(double line) {
    // Y grows downwards, so reaching the line already counts as landing.
    if (y < line) return false;
    isOnFloor = true;
    doAfterFloor();
    return true;
}

void Shell::checkShellLifeTime(double step) {
    // A hit ends the life on this same tick. A life that is not a number stays so and never passes
    // the test below.
    lifeTime = wasHit() ? 0 : lifeTime - step;
    if (lifeTime <= 0) timeLeft = true;
}

void Shell::countLife(double step) {
    // Unlike checkShellLifeTime, this lets a shell that has hit live out its time.
    lifeTime -= step;
    if (lifeTime <= 0) timeLeft = true;
}

void Shell::vanish() {
    // Leaving the proxy may drop the last other owner, so this keeps the shell alive through
    // destroy.
    const auto self = shared(this);
    proxy<ShellsProxy>().removeShellFromField(*this, false);
    destroy();
}

void Shell::createExplosion() {
    // Must run before onDestroy, which clears the record and the target used here.
    if (!isBlowable || !_shellVo) return;
    requestExplosion(_shellVo->afterHitEffectId, {.p = target ? target->position() : Point{x, y - STRAY_BLAST_RISE},
                                                  .damage = damage,
                                                  .group = shellGroup,
                                                  .biLeft = bornInElement && x <= bornInElement->x});
}

void Shell::onDestroy() {
    target.reset();
    params.reset();
    _shellVo = nullptr;
}

} // namespace game
