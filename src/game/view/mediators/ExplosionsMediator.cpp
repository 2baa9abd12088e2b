/*
 * Fills in each announced explosion from its data, gives it a mediator and a place in the proxy,
 * and shakes the field for it. The shake lives in three fields that startJolting() overwrites,
 * tickTimer() counts down and stopJolting() clears. Each tick first moves the shake on and then
 * has hits checked, whether or not the field is shaking.
 */
#include "game/view/mediators/ExplosionsMediator.h"

#include "game/controller/managers/Combat.h"
#include "game/controller/managers/ExplosionsManager.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/GameProxy.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/mediators/ObjectMediators.h"

#include <stdexcept>
#include <utility>

namespace game {

namespace {

constexpr double EXPLOSION_JOLT_SECONDS = 0.2;

} // namespace

void ExplosionsMediator::interests(Interests& on) {
    on(ADD_EXPLOSION_ON_FIELD, &ExplosionsMediator::addExplosion);
    on(ADD_JOLTING_ON_FIELD, &ExplosionsMediator::startJolting);
    // No tick would end the shake, and every screen after it would stand askew.
    on(BLOCK_GAME, &ExplosionsMediator::stopJolting);
    on(CLEAR_GAME, &ExplosionsMediator::stopJolting);
    listenToTick(on);
}

void ExplosionsMediator::addExplosion(const AddExplosion& body) {
    IExplosion& explosion = *body.s;
    const ExplosionData& data = body.d;
    if (!data.expVo) throw std::logic_error("An explosion needs a record");
    explosion.setExplosionVO(*data.expVo);
    explosion.damage = data.dmg;
    explosion.shellGroup = data.group;
    explosion.setPosition(data.p);
    explosion.biElementOnLeft = data.biLeft;

    registerMediator<ExplosionMediator>(body.s);
    proxy<ExplosionsProxy>().addExplosionToField(explosion);

    explosion.forceTarget = data.forceTarget;
    // The search starts from the explosion's reference point, so the position has to be set before
    // it.
    explosion.arrTilesToSearch = GameFieldManager::getInstance().getTilesInRangeByCoors(
        combat::referencePoint(explosion), explosion.range, proxy<GameProxy>().cellSize / 2.0);
    startJolting({.power = explosion.joltingPower, .time = EXPLOSION_JOLT_SECONDS});
}

void ExplosionsMediator::startJolting(const AddJolting& jolting) {
    _joltingPower = jolting.power;
    _joltingTime = jolting.time;
    _isJolting = true;
}

// The exchange lets the field be put back once per shake, although tickTimer() calls this on every
// tick without one.
void ExplosionsMediator::stopJolting() {
    _joltingTime = 0;
    if (std::exchange(_isJolting, false)) GameFieldManager::getInstance().joltingAfterExplosion(0);
}

// With 0.2 seconds and steps of 0.08 the time left goes 0.12, 0.04, -0.04, so three ticks shake
// and the fourth puts the field back.
void ExplosionsMediator::tickTimer(double step) {
    if (_joltingTime > 0) {
        _joltingTime -= step;
        GameFieldManager::getInstance().joltingAfterExplosion(_joltingPower);
    } else {
        stopJolting();
    }
    ExplosionsManager::getInstance().checkHitAnObject();
}

} // namespace game
