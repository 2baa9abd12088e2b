#pragma once

#include <optional>

namespace platform {

/// Says when frames are due so that FRAME_RATE of them run each second, however unevenly the host wakes up. Frames that
/// were missed are never caught up. Times are in seconds.
class FramePacer {
public:
    /// When a frame is due, counts it as run and gives its step.
    std::optional<double> takeFrame(double now);
    double timeUntilFrame(double now) const;
    /// After a break: the next frame is due at once, and the break is no part of its step.
    void restart() { _lastFrame.reset(); }

private:
    std::optional<double> _lastFrame;
    double _nextFrame = 0;
};

} // namespace platform
