#pragma once

#include "engine/Runtime.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>

namespace engine {

struct FrameEvent : Event {
    /// Seconds since the last frame.
    double passedTime = 0;
};

// Sent by the Engine itself, not by display objects.
inline constexpr EventType<FrameEvent> ENTER_FRAME{"enterFrame"};
inline constexpr EventType<> CONTEXT_CREATE{"context3DCreate"};
inline constexpr EventType<> CONTEXT_ERROR{"error"};

/// Shows one stage in a viewport of the window. While it is started, each frame delivers the touches, advances the
/// animation clock and sends ENTER_FRAME, in that order. A stopped engine still draws.
class Engine : public Singleton<Engine, EventDispatcher> {
public:
    static constexpr std::string_view VERSION = "1.0";

    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    /// Disposes what is still on the stage, so that objects which hold each other let go.
    ~Engine() override { _stage->dispose(); }

    /// Asks for a GPU context at the next display frame. Then either the root is made and put on the stage and
    /// CONTEXT_CREATE is sent, or CONTEXT_ERROR is.
    void launch(RootFactory makeRoot = {});

    /// Whether a context that comes back after a loss is announced with another CONTEXT_CREATE, or with CONTEXT_ERROR.
    bool handleLostContext = true;
    /// In pixels of the window. The stage's own size is scaled into it.
    Rect viewPort;

    Stage& stage() const { return *_stage; }
    Juggler& juggler() { return _juggler; }

    void start() { _isStarted = true; }
    void stop() { _isStarted = false; }
    bool isStarted() const { return _isStarted; }

    /// Pixels of the window to one unit of the stage.
    double contentScaleFactor() const { return viewPort.width / _stage->stageWidth; }
    /// From the stage to pixels of the window, and back.
    Matrix stageToWindow() const;
    Point windowToStage(Point pixel) const { return stageToWindow().inverted() * pixel; }

    /// The stage as it looks now, at one pixel to a unit. Nothing where nothing can be drawn (the headless host).
    std::optional<platform::Picture> drawToPicture() const;

private:
    friend class Runtime;
    friend class Application;

    Engine();

    void frame(double step);
    void createContext();
    void contextRestored();

    std::shared_ptr<Stage> _stage = std::make_shared<Stage>();
    Juggler _juggler;
    TouchProcessor _touches;
    RootFactory _makeRoot;
    bool _wantsContext = false;
    bool _isStarted = false;
};

} // namespace engine
