#pragma once

#include "game/view/OneShot.h"
#include "game/view/afterMagicEffect/IAfterMagicEffect.h"

namespace game {

/// The base of every after-spell effect.
class AfterMagicEffect : public OneShot<IAfterMagicEffect> {
public:
    AfterMagicEffect() { touchable = false; }

    void setAfterMagicEffectVO(const AfterMagicEffectVO* record) override;

protected:
    void removeFromField() override;
    void onDestroy() override { unitTarget.reset(); }
};

class AfterMagicEffectFire : public AfterMagicEffect {};
class AfterMagicEffectRepair : public AfterMagicEffect {};

/// A block of ice, one of the variants that its clip holds. It melts after `value` seconds, or when its unit dies.
class AfterMagicEffectFreeze : public AfterMagicEffect {
public:
    void create() override;
    void onTick(double step) override;

private:
    bool _isTweened = false;
};

} // namespace game
