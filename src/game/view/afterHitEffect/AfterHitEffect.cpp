/*
 * Copies an effect's clip name and layer from its record, and varies how some effects are placed.
 */
#include "game/view/afterHitEffect/AfterHitEffect.h"

#include "game/model/CombatProxies.h"
#include "game/model/vo/ValueObjects.h"
#include "game/view/Motion.h"

namespace game {

void AfterHitEffect::setAfterHitEffectVO(const AfterHitEffectVO* record) {
    _afterHitEffectVO = record;
    // The record must not be null, and must be set before the stage triggers create(), which loads
    // this clip.
    id = record->id;
    containerId = record->containerId;
}

void AfterHitEffect::removeFromField() {
    proxy<AfterHitEffectProxy>().removeAfterHitEffectFromField(*this);
}

void AfterHitEffectSparks::create() {
    AfterHitEffect::create();
    rotation = randomBetween(-1, 1);
}

void AfterHitEffectFire::create() {
    AfterHitEffect::create();
    // The height is known only once the clip is loaded; one 40 high rises by 10.
    y -= height() / 4;
}

} // namespace game
