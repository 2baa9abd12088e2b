#pragma once

#include "engine/core/Trackable.h"

#include <functional>
#include <memory>

namespace engine {

/// Calls back after a stretch of real time, whether or not the engine runs or tweens are paused. It fires between
/// frames, and stops when it is destroyed, which its own callback may do.
class Timer : public Trackable {
public:
    /// Each of these replaces whatever the timer was waiting for.
    void once(double seconds, std::function<void()> callback);
    void repeat(double seconds, std::function<void()> callback);

    void stop();
    bool running() const { return _running; }

    /// Fires every timer whose time has come, earliest first.
    static void fireDue();

private:
    void start(double seconds, bool repeats, std::function<void()> callback);

    bool _running = false;
};

} // namespace engine
