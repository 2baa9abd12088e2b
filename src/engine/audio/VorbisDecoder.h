#pragma once

#include "engine/audio/SoundLibrary.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Decodes one sound a slice at a time. The entry must outlive it.
class VorbisDecoder {
public:
    explicit VorbisDecoder(const SoundLibrary::Entry& entry);

    /// Up to `count` more samples, interleaved, which last until the next call. A damaged sound ends early.
    std::span<const std::int16_t> decode(std::size_t count);
    bool isFinished() const { return !_stream; }
    bool hasGivenSamples() const { return _samplesGiven > 0; }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _stream;
    int _channels;
    std::size_t _total;
    std::size_t _samplesGiven = 0;
    std::vector<std::int16_t> _slice;
};

} // namespace engine
