/*
 * Runs the stage from the request for a context to the frame loop. launch() only leaves a request,
 * the next frame() acts on it, and later frames do their work once start() has been called. Until
 * somebody changes viewPort or the stage size, both equal the drawable size, so one unit is one
 * pixel.
 */
#include "engine/Engine.h"

#include "engine/core/Numbers.h"
#include "engine/render/Renderer.h"
#include "platform/Host.h"

namespace engine {

Engine::Engine() {
    const platform::Size size = host().window().drawableSize();
    _stage->stageWidth = viewPort.width = size.width;
    _stage->stageHeight = viewPort.height = size.height;
}

void Engine::launch(RootFactory makeRoot) {
    _makeRoot = std::move(makeRoot);
    _wantsContext = true;
}

Matrix Engine::stageToWindow() const {
    // A viewPort 1600 wide at x 50 over a stage 800 wide scales by 2, so stage x 100 lands on
    // pixel 250.
    return {contentScaleFactor(), 0, 0, viewPort.height / _stage->stageHeight, viewPort.x, viewPort.y};
}

std::optional<platform::Picture> Engine::drawToPicture() const {
    if (!GpuContext::current()->isUsable()) return std::nullopt;
    const platform::Size size{toInt(_stage->stageWidth), toInt(_stage->stageHeight)};
    Renderer& renderer = Renderer::getInstance();
    return renderer.capture(size, [&] {
        renderer.beginFrame(size, _stage->color);
        renderer.draw(*_stage, {}, {0, 0, _stage->stageWidth, _stage->stageHeight});
    });
}

void Engine::frame(double step) {
    // The request is cleared before createContext() runs, so a listener that calls launch() again
    // is served on the next frame.
    if (std::exchange(_wantsContext, false)) return createContext();
    if (!_isStarted) return;

    _touches.deliver(*_stage);
    _juggler.advanceTime(step);
    dispatchEvent(ENTER_FRAME, {{}, step});
    host().window().setCursor(_touches.wantsHandCursor(*_stage) ? platform::Cursor::Hand : platform::Cursor::Arrow);
}

void Engine::createContext() {
    if (!host().graphics().createContext()) return dispatchEvent(CONTEXT_ERROR);
    // Index 0 puts the root beneath anything already on the stage, and it is in place before
    // CONTEXT_CREATE is heard.
    if (_makeRoot) _stage->addChildAt(_makeRoot(), 0);
    dispatchEvent(CONTEXT_CREATE);
}

void Engine::contextRestored() {
    dispatchEvent(handleLostContext ? CONTEXT_CREATE : CONTEXT_ERROR);
}

Juggler& juggler() {
    return Engine::getInstance().juggler();
}

} // namespace engine
