#include "game/view/afterMagicEffect/AfterMagicEffect.h"

#include "game/model/CombatProxies.h"
#include "game/model/vo/ValueObjects.h"
#include "game/view/Motion.h"
#include "game/view/units/IUnit.h"

namespace game {

void AfterMagicEffect::setAfterMagicEffectVO(const AfterMagicEffectVO* record) {
    _afterMagicEffectVO = record;
    id = record->id;
    containerId = record->containerId;
}

void AfterMagicEffect::removeFromField() {
    proxy<AfterMagicEffectProxy>().removeAfterMagicEffectFromField(*this);
}

void AfterMagicEffectFreeze::create() {
    AfterMagicEffect::create();
    // Off the clock, the clip holds its variant even when the end of a pause tells it to play.
    removeFromAnimationClock();
    content->setCurrentFrame(randomIndex(content->numFrames()));
}

void AfterMagicEffectFreeze::onTick(double step) {
    constexpr double MELT_TIME = 0.25;
    value = unitTarget && unitTarget->isDead ? 0 : value - step;
    if (value > 0 || _isTweened) return;
    _isTweened = true;
    Tweener::addTween(*this, {{Prop::alpha, 0}}, {.time = MELT_TIME, .onComplete = [this] { removeFromField(); }});
}

} // namespace game
