/*
 * Covers the screen with a black shade and a turning spinner, both fading in. BusyOverlay holds at
 * most one such sprite, so calls to show are not counted: a single release takes it down however
 * many came before.
 */
#include "framework/view/MorvaneBusySprite.h"

#include "engine/Window.h"
#include "engine/tween/Tweener.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "framework/view/Widgets.h"

#include <utility>

namespace framework {
namespace {

constexpr double SHADE_ALPHA = 0.5;
constexpr double SPINNER_ALPHA = 0.9;

/// The delay keeps a short wait from flashing the screen.
void fadeIn(engine::DisplayObject& object, double alpha) {
    constexpr double FRAMES = 10;
    constexpr double DELAY_FRAMES = 5;
    // Cleared at once, or the object would be visible during the delay. After 5 frames of waiting
    // and 10 of fading it reaches `alpha` at frame 15.
    object.alpha = 0;
    engine::Tweener::addTween(object, {{engine::Prop::alpha, alpha}},
                              {.time = FRAMES, .delay = DELAY_FRAMES, .useFrames = true});
}

} // namespace

MorvaneBusySprite::MorvaneBusySprite() {
    attempt("MorvaneBusySprite::Error", [this] {
        const engine::Rect& screen = addons().resolution;
        // Made before the shade is added, so a missing picture throws while the screen is still
        // clear; added after it, so it lies on top.
        const auto spinner = makeSpinner(screen.center(), engine::Window::getInstance(), engine::NATIVE_FRAME);
        fadeIn(*addNew<engine::Quad>(screen.width, screen.height, 0x000000), SHADE_ALPHA);
        addChild(spinner);
        fadeIn(*spinner, SPINNER_ALPHA);
    });
}

void BusyOverlay::show(const std::shared_ptr<engine::DisplayObjectContainer>& target) {
    if (_sprite) return;
    engine::DisplayObjectContainer& parent = target ? *target : engine::Engine::getInstance().stage();
    _sprite = parent.addNew<MorvaneBusySprite>();
}

void BusyOverlay::release() {
    // The field is emptied before the removal starts, so a nested call finds no sprite.
    if (_sprite) std::exchange(_sprite, nullptr)->removeFromParent(true);
}

} // namespace framework
