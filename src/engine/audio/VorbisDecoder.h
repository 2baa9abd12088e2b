#pragma once

#include "engine/audio/SoundLibrary.h"

#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Decodes one sound a slice at a time. The entry must outlive it.
class VorbisDecoder {
public:
    explicit VorbisDecoder(const SoundLibrary::Entry& entry);

    /// Decodes up to `count` more samples, and gives how many it did.
    std::size_t decode(std::size_t count);
    bool isFinished() const { return !_stream; }
    /// Interleaved. Of a damaged sound, as many as could be read.
    const std::vector<std::int16_t>& samples() const { return _samples; }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _stream;
    int _channels;
    std::size_t _total;
    std::vector<std::int16_t> _samples;
};

} // namespace engine
