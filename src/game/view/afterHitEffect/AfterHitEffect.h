#pragma once

#include "game/view/OneShot.h"
#include "game/view/afterHitEffect/IAfterHitEffect.h"

namespace game {

/// The base of every hit effect.
class AfterHitEffect : public OneShot<IAfterHitEffect> {
public:
    AfterHitEffect() { touchable = false; }

    void setAfterHitEffectVO(const AfterHitEffectVO* record) override;

protected:
    void removeFromField() override;
};

class AfterHitEffectInBody : public AfterHitEffect {};

/// Leans a different way each time.
class AfterHitEffectSparks : public AfterHitEffect {
public:
    void create() override;
};

/// Rises from its point rather than sitting on it.
class AfterHitEffectFire : public AfterHitEffect {
public:
    void create() override;
};

} // namespace game
