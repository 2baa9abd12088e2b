#include "engine/audio/Sound.h"

#include "engine/audio/SoundMixer.h"
#include "engine/audio/VorbisDecoder.h"
#include "platform/Host.h"

namespace engine {

Sound::Sound(SoundMixer& mixer, SoundLibrary::Entry entry) : _mixer(mixer), _entry(std::move(entry)) {
    if (!_mixer._host.sound().isAudible()) _entry.ogg = platform::Bytes();
}

Sound::~Sound() = default;

double Sound::length() const {
    return static_cast<double>(_entry.sampleFrames) / _entry.format.sampleRate;
}

std::shared_ptr<SoundChannel> Sound::play(int loops, double volume, double pan) {
    return _mixer.start(shared_from_this(), loops, volume, pan);
}

std::size_t Sound::decode(std::size_t budget) {
    // Building a decoder's code books takes about as long as decoding this many samples.
    constexpr std::size_t OPENING_COST = 24'000;
    const std::size_t cost = _decoder ? 0 : OPENING_COST;
    if (!_decoder) _decoder = std::make_unique<VorbisDecoder>(_entry);

    const std::size_t decoded = _decoder->decode(budget);
    if (_decoder->isFinished()) {
        const std::vector<std::int16_t>& samples = _decoder->samples();
        if (!samples.empty()) _buffer = _mixer._host.sound().upload(_entry.format, {samples.data(), samples.size()});
        if (!_buffer) _mixer._host.log("The sound " + name() + " cannot be played");
        _decoder.reset();
        _entry.ogg = platform::Bytes();
    }
    return cost + decoded;
}

} // namespace engine
