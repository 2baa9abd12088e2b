#pragma once

#include "game/view/ViewElement.h"

namespace game {

struct ShootEffectsVO;

/// The flash at a tower's muzzle.
class IShootEffects : public ViewElement {
public:
    const ShootEffectsVO* shootEffectsVO() const { return _shootEffectsVO; }
    virtual void setShootEffectsVO(const ShootEffectsVO* record) = 0;

protected:
    const ShootEffectsVO* _shootEffectsVO = nullptr;
};

} // namespace game
