/*
 * Turns one compressed sound into a device buffer, a slice per call of decode(). An empty
 * _entry.ogg means that no decoding is left, be it finished, failed or not needed.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundMixer.h"
#include "engine/audio/VorbisDecoder.h"
#include "platform/Host.h"

namespace engine {

Sound::Sound(SoundMixer& mixer, SoundLibrary::Entry entry) : _mixer(mixer), _entry(std::move(entry)) {
    // Without an audible device the sound counts as decoded from the start and gets no buffer;
    // length() still works, as it needs only the entry's numbers.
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
    if (!_decoder) {
        _decoder = std::make_unique<VorbisDecoder>(_entry);
        _buffer = _mixer._host.sound().createBuffer(_entry.format, _entry.sampleFrames);
    }

    const std::span<const std::int16_t> slice = _decoder->decode(budget);
    _buffer->append(slice);
    if (_decoder->isFinished()) finishDecoding();
    return cost + slice.size();
}

void Sound::finishDecoding() {
    // With the buffer gone, channels of this sound run silently for its length.
    if (!_decoder->hasGivenSamples() || !_buffer->finish()) {
        _mixer._host.log("The sound " + name() + " cannot be played");
        _buffer.reset();
    }
    // The decoder reads straight from the entry's bytes, so it must go before they do.
    _decoder.reset();
    _entry.ogg = platform::Bytes();
}

} // namespace engine
