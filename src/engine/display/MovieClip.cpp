#include "engine/display/MovieClip.h"

#include <algorithm>

namespace engine {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double framesPerSecond)
    : Image(frames.empty() ? nullptr : frames.front()), fps(framesPerSecond), _frames(std::move(frames)) {}

void MovieClip::setCurrentFrame(int frame) {
    _currentFrame = std::clamp(frame, 0, numFrames() - 1);
    _shown = 0;
    _finished = false;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    // A clip at the engine's own rate has to step on every frame, though real frames come a little early and late.
    constexpr double JITTER = 0.25;
    if (!isPlaying()) return;
    _shown += seconds * fps;
    if (_shown < 1 - JITTER) return;
    _shown = std::min(_shown - 1, 1.0);

    const bool wasLast = _currentFrame == numFrames() - 1;
    if (wasLast && !loop)
        _finished = true;
    else
        _currentFrame = wasLast ? 0 : _currentFrame + 1;
    if (wasLast) dispatchEvent(COMPLETE);
}

} // namespace engine
