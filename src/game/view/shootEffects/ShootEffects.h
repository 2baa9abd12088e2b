/*
 * Gives muzzle flashes a shared base that is set up from a record and removed through a proxy.
 */
#pragma once

#include "game/view/OneShot.h"
#include "game/view/shootEffects/IShootEffects.h"

namespace game {

/// The base of every muzzle flash.
class ShootEffects : public OneShot<IShootEffects> {
public:
    void setShootEffectsVO(const ShootEffectsVO* record) override;

protected:
    void removeFromField() override;
};

// These kinds add no behaviour; they differ in type alone.
class ShootEffectRifle : public ShootEffects {};
class ShootEffectCannon : public ShootEffects {};
class ShootEffectMine : public ShootEffects {};
class ShootEffectMagic : public ShootEffects {};

} // namespace game
