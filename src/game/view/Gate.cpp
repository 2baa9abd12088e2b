/*
 * Runs a fade to black, a hold and a fade back as a chain of callbacks. The end of the hold and
 * release() may come in either order, and the later one starts the fade back.
 */
#include "game/view/Gate.h"

#include "engine/tween/Tweener.h"
#include "game/model/data/Global.h"

namespace game {
namespace {

constexpr double GATE_FADE_TIME = 0.3;
constexpr double GATE_HOLD_TIME = 0.4;

} // namespace

void Gate::create() {
    ViewElement::create();
    _blurBack = container->addNew<Quad>(Global::appResolution.x, Global::appResolution.y, 0x000000);
    setBAlpha(0);
    fadeTo(1, &Gate::onDark);
}

void Gate::fadeTo(double goal, void (Gate::*then)()) {
    Tweener::addTween(*_blurBack, {{Prop::alpha, goal}},
                      {.time = GATE_FADE_TIME, .onComplete = engine::guarded(this, [this, then] { (this->*then)(); })});
}

void Gate::onDark() {
    _gateState = GateState::GATE_STATE_DARK;
    _timer.once(GATE_HOLD_TIME, [this] {
        _isHoldOver = true;
        openIfReady();
    });
}

void Gate::release() {
    if (_isReleased) return;
    _isReleased = true;
    // Touches pass through from here on, although the screen may still be dark.
    touchable = false;
    openIfReady();
}

void Gate::openIfReady() {
    // A release after 0.1 s still waits for 0.3 + 0.4 = 0.7 s; one after 2 s opens at once.
    if (_isHoldOver && _isReleased) fadeTo(0, &Gate::onLight);
}

void Gate::onLight() {
    _gateState = GateState::GATE_STATE_LIGHT;
    destroy();
}

} // namespace game
