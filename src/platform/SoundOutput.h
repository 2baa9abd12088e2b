#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

struct SoundFormat {
    int channels = 1; ///< 1 or 2.
    int sampleRate = 44100;
};

/// One playing of a buffer. Dropping it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(double volume) = 0;
    /// From -1 (left) to 1 (right). Only mono sounds move; stereo ones keep their own image.
    virtual void setPan(double pan) = 0;
    virtual void setLooping(bool looping) = 0;
    virtual void start() = 0;
    virtual bool isPlaying() const = 0;
};

/// Samples that the device holds. It is filled a slice at a time, and must outlive its voices.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;

    /// `samples` are interleaved.
    virtual void append(std::span<const std::int16_t> samples) = 0;
    /// Ends the filling. False when the device refuses the sound.
    virtual bool finish() = 0;
    /// A voice that is not started yet, or null when the device has none left.
    virtual std::unique_ptr<Voice> makeVoice() = 0;
};

/// The sound device. This base is the machine without one.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// When false, nothing needs decoding.
    virtual bool isAudible() const { return false; }
    /// An empty buffer with room for that many samples on each channel; null unless audible.
    virtual std::unique_ptr<SoundBuffer> createBuffer(SoundFormat, std::size_t /*sampleFrames*/) { return {}; }
    /// Told of every sound that the game starts, audible or not.
    virtual void onSoundStarted(std::string_view /*name*/) {}
};

} // namespace platform
