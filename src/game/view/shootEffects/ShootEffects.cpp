#include "game/view/shootEffects/ShootEffects.h"

#include "game/model/ShootEffectProxy.h"
#include "game/model/vo/ValueObjects.h"

namespace game {

void ShootEffects::setShootEffectsVO(const ShootEffectsVO* record) {
    _shootEffectsVO = record;
    id = record->id;
    containerId = record->containerId;
}

void ShootEffects::removeFromField() {
    engine::proxy<ShootEffectProxy>().removeShootEffectsFromField(*this);
}

} // namespace game
