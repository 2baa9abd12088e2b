/*
 * Shows one random crater variant, counts its time down, then fades it and has the proxy remove
 * it.
 */
#include "game/view/fullens/Fullen.h"

#include "game/model/SceneryProxies.h"
#include "game/view/Motion.h"

namespace game {

void Fullen::create() {
    constexpr int VARIANTS = 2;
    id = fullenVO.id;
    cd = fullenVO.cd;
    IFullen::create();
    centrePivot(*this);
    content->setCurrentFrame(randomIndex(VARIANTS));
    touchable = false;
}

void Fullen::onTick(double step) {
    constexpr double FADE_TIME = 0.5;
    cd -= step;
    // `cd` stays below zero during the fade, so the flag keeps later ticks from starting a second
    // one.
    if (cd > 0 || _isTweening) return;
    _isTweening = true;
    Tweener::addTween(*this, {{Prop::alpha, 0}},
                      {.time = FADE_TIME, .onComplete = [this] { proxy<FullenProxy>().removeFullenFromField(*this); }});
}

} // namespace game
