#pragma once

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"

#include <vector>

namespace engine {

/// An image with numbered frames. It is made playing and looping, but only moves while it is on the animation clock.
/// It sends COMPLETE each time its last frame has been shown out.
class MovieClip : public Image, public Animatable {
public:
    static constexpr double DEFAULT_FPS = 12;

    explicit MovieClip(std::vector<TexturePtr> frames, double framesPerSecond = DEFAULT_FPS);

    double fps;
    bool loop = true;

    const TexturePtr& texture() const override { return _frames[static_cast<std::size_t>(_currentFrame)]; }
    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    /// Shows that frame (the nearest one if there is none such) from its beginning; playing or not stays as it was.
    void setCurrentFrame(int frame);

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses and goes back to frame 0.
    void stop();
    bool isPlaying() const { return _playing && !_finished; }
    /// Whether a clip that does not loop has run to its end.
    bool isComplete() const { return _finished; }

    /// Moves on by one frame at most: the rules wait for exact frames and must not miss one.
    void advanceTime(double seconds) override;

private:
    using Image::setTexture;

    std::vector<TexturePtr> _frames;
    int _currentFrame = 0;
    /// How much of the current frame's time has passed, as a fraction.
    double _shown = 0;
    bool _playing = true;
    bool _finished = false;
};

} // namespace engine
