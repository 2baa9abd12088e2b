#include "engine/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

namespace engine {

VorbisDecoder::VorbisDecoder(const SoundLibrary::Entry& entry)
    : _stream(stb_vorbis_open_memory(entry.ogg.data(), static_cast<int>(entry.ogg.size()), nullptr, nullptr),
              stb_vorbis_close),
      _channels(entry.format.channels), _total(entry.sampleFrames * entry.format.channels) {
    _samples.reserve(_total);
}

std::size_t VorbisDecoder::decode(std::size_t count) {
    if (!_stream) return 0;
    const std::size_t done = _samples.size();
    const std::size_t wanted = std::min(count - count % _channels, _total - done);
    _samples.resize(done + wanted);

    const std::size_t frames = stb_vorbis_get_samples_short_interleaved(
        _stream.get(), _channels, _samples.data() + done, static_cast<int>(wanted));
    const std::size_t decoded = frames * _channels;
    _samples.resize(done + decoded);
    if (decoded < wanted || _samples.size() == _total) _stream.reset();
    return decoded;
}

} // namespace engine
