#include "platform/common/OpenAlOutput.h"

#include <cmath>
#include <utility>
#include <vector>

namespace platform {
namespace {

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer) : _source(source) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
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

/// OpenAL takes a buffer's samples only all at once.
class GatheringBuffer final : public OpenAlBuffer {
public:
    GatheringBuffer(SoundFormat format, std::size_t sampleFrames) : _format(format) {
        _samples.reserve(sampleFrames * format.channels);
    }

    void append(std::span<const std::int16_t> samples) override {
        _samples.insert(_samples.end(), samples.begin(), samples.end());
    }

    bool finish() override {
        const std::vector<std::int16_t> samples = std::exchange(_samples, {});
        alGetError();
        alBufferData(name(), _format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), _format.sampleRate);
        return alGetError() == AL_NO_ERROR;
    }

private:
    SoundFormat _format;
    std::vector<std::int16_t> _samples;
};

} // namespace

std::unique_ptr<Voice> OpenAlBuffer::makeVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return {};
    return std::make_unique<OpenAlVoice>(source, _name);
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, const ALCint* attributes)
    : _device(device), _context(device ? alcCreateContext(device, attributes) : nullptr) {
    if (_context) alcMakeContextCurrent(_context.get());
}

OpenAlOutput::~OpenAlOutput() {
    if (_context && alcGetCurrentContext() == _context.get()) alcMakeContextCurrent(nullptr);
}

std::unique_ptr<SoundBuffer> OpenAlOutput::createBuffer(SoundFormat format, std::size_t sampleFrames) {
    if (!_context) return {};
    return std::make_unique<GatheringBuffer>(format, sampleFrames);
}

} // namespace platform
