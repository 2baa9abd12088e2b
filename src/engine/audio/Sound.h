#pragma once

#include "engine/audio/SoundLibrary.h"

#include <memory>
#include <string>

namespace engine {

class SoundChannel;
class SoundMixer;
class VorbisDecoder;

/// One sound of a library. It can be played at once, also several times over; a playing that starts before the sound is
/// decoded is heard as soon as it is.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    Sound(SoundMixer& mixer, SoundLibrary::Entry entry);
    ~Sound();

    const std::string& name() const { return _entry.name; }
    /// In seconds.
    double length() const;

    /// Plays from the beginning, `loops` times in all (0 is once, too). Null when every channel is taken. The sound
    /// plays on whether or not the caller keeps the channel.
    std::shared_ptr<SoundChannel> play(int loops = 0, double volume = 1, double pan = 0);

private:
    friend class SoundChannel;
    friend class SoundMixer;

    bool isDecoded() const { return _entry.ogg.empty(); }
    /// Decodes about `budget` samples more, and gives what that cost.
    std::size_t decode(std::size_t budget);
    void finishDecoding();

    SoundMixer& _mixer;
    SoundLibrary::Entry _entry;
    std::unique_ptr<VorbisDecoder> _decoder;
    std::unique_ptr<platform::SoundBuffer> _buffer;
};

} // namespace engine
