/*
 * Passes the host's callbacks on to the window, the engine, the sound mixer and the caches.
 * frame() moves time and state forward, while draw() renders what is there. Touches are queued in
 * stage units and wait for the engine's next frame, whereas CLICK is sent at once and carries
 * window pixels. _presses ties a release to its press, so pointer() has to record the one before
 * endsClick() can judge the other.
 */
#include "engine/Application.h"

#include "engine/Window.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Timer.h"
#include "engine/render/GpuImage.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphCache.h"
#include "engine/tween/Tweener.h"
#include "platform/Host.h"

namespace engine {

void Application::frame(double step) {
    Timer::fireDue();
    Window::getInstance().dispatchEvent(NATIVE_FRAME, {{}, step});
    Tweener::advance(step);
    Engine::getInstance().frame(step);
    // Called here and not in Engine::frame(), which returns early while the engine is stopped;
    // decoding and playing must go on then too.
    sounds().update();
}

void Application::draw() {
    const Engine& engine = Engine::getInstance();
    const platform::Size size = host().window().drawableSize();
    GlyphCache::getInstance().trim();

    Renderer& renderer = Renderer::getInstance();
    // Nothing may hold up the first frame that shows something.
    if (renderer.drawCalls() > 0) GpuImage::uploadNext();
    renderer.beginFrame(size, engine.stage().color);
    renderer.draw(engine.stage(), engine.stageToWindow(), engine.viewPort);
    // The default matrix and the full drawable area make one overlay unit one window pixel,
    // whatever viewPort is.
    renderer.draw(Window::getInstance().overlay(), {},
                  {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)});
}

void Application::pointer(const platform::PointerEvent& event) {
    using Phase = platform::PointerEvent::Phase;
    Engine& engine = Engine::getInstance();
    const Point pixel{event.x, event.y};
    const Point position = engine.windowToStage(pixel);
    if (event.id == 0) engine._touches.hover(position);

    // A stopped engine takes no new touch, but one that is already down must still be able to end.
    switch (event.phase) {
    case Phase::Hover: break;
    case Phase::Down:
        // Recorded even while the engine is stopped, since CLICK does not depend on the engine
        // running.
        _presses[event.id] = position;
        if (engine.isStarted()) engine._touches.enqueue(event.id, TouchPhase::began, position);
        break;
    case Phase::Move:
        if (engine.isStarted()) engine._touches.enqueue(event.id, TouchPhase::moved, position);
        break;
    case Phase::Cancel:
        _presses.erase(event.id);
        engine._touches.cancel(event.id, position);
        break;
    case Phase::Up:
        engine._touches.enqueue(event.id, TouchPhase::ended, position);
        if (endsClick(event.id, position)) Window::getInstance().dispatchEvent(CLICK, {{}, pixel});
        break;
    }
}

/// A drag that happens to end over a link must not open it.
bool Application::endsClick(int pointer, Point position) {
    // extract() removes the press while reading it, so a press yields one click at most, and a
    // release after Cancel finds nothing and gives false. Both points are tested against the stage
    // as it is at the release, not as it was when the pointer went down.
    const auto press = _presses.extract(pointer);
    Stage& stage = Engine::getInstance().stage();
    return press && stage.hitTest(press.mapped()) == stage.hitTest(position);
}

void Application::resized() {
    Window::getInstance().dispatchEvent(RESIZE);
}

void Application::activated() {
    Window::getInstance().dispatchEvent(ACTIVATE);
}

void Application::deactivated() {
    Window::getInstance().dispatchEvent(DEACTIVATE);
}

void Application::suspended() {
    Window::getInstance().dispatchEvent(SUSPEND);
}

void Application::contextLost() {
    GpuContext::current()->markLost();
    GlyphCache::getInstance().clear();
}

void Application::contextRestored() {
    Engine::getInstance().contextRestored();
}

} // namespace engine
