#include "platform/common/OpenAlOutput.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, const std::vector<ALuint>& chain) : _source(source) {
        if (chain.size() == 1)
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(chain.front()));
        else
            alSourceQueueBuffers(_source, static_cast<ALsizei>(chain.size()), chain.data());
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
    }
    ~OpenAlVoice() override {
        alSourceStop(_source);
        alDeleteSources(1, &_source);
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void setVolume(double volume) override { alSourcef(_source, AL_GAIN, static_cast<float>(volume)); }
    // OpenAL knows only positions: this one lies on a half circle in front of the listener.
    void setPan(double pan) override {
        alSource3f(_source, AL_POSITION, static_cast<float>(pan), 0, static_cast<float>(-std::sqrt(1 - pan * pan)));
    }
    void setLooping(bool looping) override { alSourcei(_source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }
    void start() override { alSourcePlay(_source); }
    bool isPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    ALuint _source;
};

/// OpenAL takes a buffer's samples only all at once, which for a piece of music would hold a frame up. So each slice
/// becomes a buffer of its own; a source plays and loops such a chain without a gap.
class ChainedBuffer final : public OpenAlBuffer {
public:
    explicit ChainedBuffer(SoundFormat format) : _format(format) {}

    void append(std::span<const std::int16_t> samples) override {
        if (samples.empty()) return;
        alGetError();
        alBufferData(addLink(), _format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), _format.sampleRate);
        _isWhole = _isWhole && alGetError() == AL_NO_ERROR;
    }

    bool finish() override { return _isWhole; }

private:
    SoundFormat _format;
    bool _isWhole = true;
};

} // namespace

ALuint OpenAlBuffer::addLink() {
    alGenBuffers(1, &_chain.emplace_back());
    return _chain.back();
}

std::unique_ptr<Voice> OpenAlBuffer::makeVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return {};
    return std::make_unique<OpenAlVoice>(source, _chain);
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, const ALCint* attributes)
    : _device(device), _context(device ? alcCreateContext(device, attributes) : nullptr) {
    if (_context) alcMakeContextCurrent(_context.get());
}

OpenAlOutput::~OpenAlOutput() {
    if (_context && alcGetCurrentContext() == _context.get()) alcMakeContextCurrent(nullptr);
}

std::unique_ptr<SoundBuffer> OpenAlOutput::createBuffer(SoundFormat format, std::size_t /*sampleFrames*/) {
    if (!_context) return {};
    return std::make_unique<ChainedBuffer>(format);
}

} // namespace platform
