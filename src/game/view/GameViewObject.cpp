/*
 * Routes touches on the inner container to the two click hooks that subclasses override.
 * setTouchMode() connects and disconnects the one listener that feeds them.
 */
#include "game/view/GameViewObject.h"

#include <stdexcept>

namespace game {

void GameViewObject::create() {
    throw std::logic_error("must override method 'create'");
}

void GameViewObject::destroy() {
    throw std::logic_error("must override method 'destroy'");
}

void GameViewObject::setTouchMode(bool on) {
    if (on)
        container->addEventListener(engine::TOUCH, this, &GameViewObject::onContainerTouch);
    else
        container->removeEventListener(engine::TOUCH, this, &GameViewObject::onContainerTouch);
    // LayoutView::acceptsPresses() reads this flag too, so switching touch off also silences a
    // layout's buttons.
    container->touchable = on;
}

void GameViewObject::onContainerTouch(const engine::TouchEvent& event) {
    auto* touched = event.targetAs<DisplayObject>();
    // Stored before the early return, so it can change, even to null, when no hook runs.
    currElementTouch = touched ? shared(touched) : nullptr;
    const engine::Touch* touch = event.singleTouch();
    if (!touched || !touch) return;

    // A click may close the very screen that handles it.
    const auto self = shared(this);
    // Other phases, such as a move, reach neither hook.
    if (touch->phase == engine::TouchPhase::began)
        onClickBegan();
    else if (touch->phase == engine::TouchPhase::ended)
        onClickEnded();
}

} // namespace game
