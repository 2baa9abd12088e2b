#pragma once

#include "engine/audio/SoundLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Host;
}

namespace engine {

class Sound;
class SoundChannel;

/// The sounds that the program knows by name, and those that are playing. It decodes a slice of them every frame, those
/// that somebody waits for first, so that decoding never holds a frame up.
class SoundMixer {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    explicit SoundMixer(platform::Host& host) : _host(host) {}
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    /// From now on the library's sounds are found by name. A name that is known already keeps its sound.
    void add(SoundLibrary library);
    /// Null when no library holds the name.
    std::shared_ptr<Sound> find(std::string_view name) const;

    /// To be called on every frame of the host, also while the engine is stopped.
    void update();
    bool isDecoding() const { return !_undecoded.empty(); }

private:
    friend class Sound;

    std::shared_ptr<SoundChannel> start(const std::shared_ptr<Sound>& sound, int loops, double volume, double pan);
    void decodeSlice();
    void dropEndedChannels();

    platform::Host& _host;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> _sounds;
    std::vector<std::shared_ptr<Sound>> _undecoded;
    std::vector<std::shared_ptr<SoundChannel>> _channels;
};

} // namespace engine
