#include "platform/common/FramePacer.h"

#include "platform/Application.h"

#include <algorithm>

namespace platform {

std::optional<double> FramePacer::takeFrame(double now) {
    // A longer gap is a break that nobody announced, such as a laptop's sleep.
    constexpr double LONGEST_STEP = 1;
    if (timeUntilFrame(now) > 0) return {};

    const bool afresh = !_lastFrame || now - *_lastFrame > LONGEST_STEP;
    const double step = afresh ? FRAME_TIME : now - *_lastFrame;
    // Counting from when the frame was due, not from now, keeps the rate exact although every wake-up is a little late.
    const bool missedAFrame = now - _nextFrame >= FRAME_TIME;
    _nextFrame = (afresh || missedAFrame ? now : _nextFrame) + FRAME_TIME;
    _lastFrame = now;
    return step;
}

double FramePacer::timeUntilFrame(double now) const {
    return _lastFrame ? std::max(0.0, _nextFrame - now) : 0;
}

} // namespace platform
