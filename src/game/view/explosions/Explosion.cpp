/*
 * Fades an explosion's damage in fixed steps and leaves its removal from the field to
 * ExplosionsProxy.
 */
#include "game/view/explosions/Explosion.h"

#include "game/model/CombatProxies.h"

namespace game {

void Explosion::create() {
    OneShot::create();
    touchable = false;
}

void Explosion::updateDamage() {
    constexpr double FADE_PERCENT = 30;
    // From 100 the cut is fixed at 30, so the calls leave 70, 40 and then 10.
    if (_perc == 0) _perc = damage * FADE_PERCENT / 100;
    damage = damage > 0 ? damage - _perc : 0;
}

void Explosion::removeFromField() {
    proxy<ExplosionsProxy>().removeExplosionFromField(*this);
}

void ExplosionRay::create() {
    shellGroup = Constants::GROUP_BEAM;
    Explosion::create();
}

} // namespace game
