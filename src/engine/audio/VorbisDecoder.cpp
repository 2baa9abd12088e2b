/*
 * Reads a Vorbis stream from the entry's bytes in memory. An empty _stream means finished, whether
 * the sound is complete, ended early or could not be opened.
 */
#include "engine/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

namespace engine {

VorbisDecoder::VorbisDecoder(const SoundLibrary::Entry& entry)
    : _stream(stb_vorbis_open_memory(entry.ogg.data(), static_cast<int>(entry.ogg.size()), nullptr, nullptr),
              stb_vorbis_close),
      _channels(entry.format.channels),
      _total(entry.sampleFrames * entry.format.channels) {}

std::span<const std::int16_t> VorbisDecoder::decode(std::size_t count) {
    if (!_stream) return {};
    // Rounds down to whole frames, so 5 becomes 4 in stereo, and stops at the length that the
    // entry states.
    _slice.resize(std::min(count - count % _channels, _total - _samplesGiven));
    const std::size_t frames = stb_vorbis_get_samples_short_interleaved(_stream.get(), _channels, _slice.data(),
                                                                        static_cast<int>(_slice.size()));
    // The library takes the buffer size in single samples but answers in frames per channel.
    const std::size_t decoded = frames * _channels;
    _samplesGiven += decoded;
    if (decoded < _slice.size() || _samplesGiven == _total) _stream.reset();
    return {_slice.data(), decoded};
}

} // namespace engine
