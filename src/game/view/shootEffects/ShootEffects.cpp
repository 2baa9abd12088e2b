/*
 * Fills a muzzle flash from its record and has its proxy take it off the field.
 */
#include "game/view/shootEffects/ShootEffects.h"

#include "game/model/CombatProxies.h"
#include "game/model/vo/ValueObjects.h"

namespace game {

// Keeps the pointer, so the record must outlive the flash; null is not allowed.
void ShootEffects::setShootEffectsVO(const ShootEffectsVO* record) {
    _shootEffectsVO = record;
    id = record->id;
    containerId = record->containerId;
}

void ShootEffects::removeFromField() {
    proxy<ShootEffectProxy>().removeShootEffectsFromField(*this);
}

} // namespace game
