#pragma once

#include <functional>
#include <memory>

namespace platform {

class Host;

/// Things move per frame, so every host runs this many frames a second whatever its display does.
inline constexpr int FRAME_RATE = 31;
inline constexpr double FRAME_TIME = 1.0 / FRAME_RATE;

/// What the mouse or one finger did, in pixels of the drawable from its top left corner.
struct PointerEvent {
    enum class Phase {
        Down,
        Move, ///< Moved while down.
        Up,
        Cancel, ///< The system took a pointer that was down away; no Up follows.
        Hover,  ///< The mouse moved with its button up.
    };

    Phase phase = Phase::Hover;
    double x = 0;
    double y = 0;
    int id = 0; ///< 0 is the mouse; each finger has a number of its own from Down to Up.
};

/// The program as a host drives it. A host never calls one of these from inside another.
class Application {
public:
    virtual ~Application() = default;

    /// One frame. `step` is the time since the last one in seconds, or FRAME_TIME after a break.
    virtual void frame(double step) = 0;
    /// Paints the whole drawable into the default framebuffer. Called only while `Graphics::isCurrent()`.
    virtual void draw() {}

    virtual void pointer(const PointerEvent&) {}
    virtual void resized() {}
    virtual void activated() {}
    virtual void deactivated() {}
    /// A phone is about to put the application to sleep.
    virtual void suspended() {}
    /// Every GL object is gone and must not be deleted.
    virtual void contextLost() {}
    /// There is a new, empty context.
    virtual void contextRestored() {}
};

using ApplicationFactory = std::function<std::unique_ptr<Application>(Host&)>;

/// Runs the application on the machine that this program was built for, and gives the exit status. A program gets it
/// by linking the target `platform_main`.
int run(const ApplicationFactory& makeApplication);

} // namespace platform
