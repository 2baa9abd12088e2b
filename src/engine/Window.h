#pragma once

#include "engine/Engine.h"

namespace engine {

struct ClickEvent : Event {
    /// In pixels of the window.
    Point position;
};

// Sent by the Window, whether or not the engine runs.
inline constexpr EventType<FrameEvent> NATIVE_FRAME{"nativeFrame"};
inline constexpr EventType<> RESIZE{"resize"};
inline constexpr EventType<> ACTIVATE{"activate"};
inline constexpr EventType<> DEACTIVATE{"deactivate"};
inline constexpr EventType<> SUSPEND{"suspend"};
/// A press and its release on one object. Sent from inside the machine's own event, when a browser still lets a page be
/// opened.
inline constexpr EventType<ClickEvent> CLICK{"click"};

/// The machine's window as the program sees it: the source of its events, and a place to show things above the engine.
class Window : public Singleton<Window, EventDispatcher> {
public:
    /// Drawn over the whole window, in its pixels, on top of the engine's stage. It takes no touches.
    Stage& overlay() const { return *_overlay; }

private:
    std::shared_ptr<Stage> _overlay = std::make_shared<Stage>();
};

} // namespace engine
