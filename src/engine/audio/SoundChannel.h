#pragma once

#include "platform/SoundOutput.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Sound;

/// One playing of a sound. Without a sound device it is silent, but lasts and completes all the same.
class SoundChannel {
public:
    SoundChannel(std::shared_ptr<Sound> sound, int loops, double volume, double pan);

    double volume() const { return _volume; }
    void setVolume(double volume);
    double pan() const { return _pan; }
    /// From -1 (left) to 1 (right).
    void setPan(double pan);

    /// Ends the playing at once; `onComplete` is not called.
    void stop();
    bool isPlaying() const { return _playing; }

    /// Called once, from `SoundMixer::update`, when the last loop has run out.
    std::function<void()> onComplete;

private:
    friend class SoundMixer;

    void update(double now);
    void begin(double now);

    std::shared_ptr<Sound> _sound;
    std::unique_ptr<platform::Voice> _voice;
    int _loops;
    double _volume = 1;
    double _pan = 0;
    std::optional<double> _beganAt;
    bool _playing = true;
};

} // namespace engine
