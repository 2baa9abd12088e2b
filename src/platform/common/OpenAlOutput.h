#pragma once

#include "platform/SoundOutput.h"
#include "platform/common/Handle.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

namespace platform {

/// One sound as a chain of OpenAL buffers, however they get their samples.
class OpenAlBuffer : public SoundBuffer {
public:
    OpenAlBuffer() = default;
    ~OpenAlBuffer() override { alDeleteBuffers(static_cast<ALsizei>(_chain.size()), _chain.data()); }
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;

    std::unique_ptr<Voice> makeVoice() override;

protected:
    /// Adds an empty buffer to the end of the chain and gives its name.
    ALuint addLink();

private:
    std::vector<ALuint> _chain;
};

/// Sound through OpenAL; silent when the device could not be opened. OpenAL has one current context, so only one of
/// these may sound at a time.
class OpenAlOutput : public SoundOutput {
public:
    /// Takes the device over, which may be null.
    explicit OpenAlOutput(ALCdevice* device, const ALCint* attributes = nullptr);
    ~OpenAlOutput() override;

    bool isAudible() const override { return _context != nullptr; }
    std::unique_ptr<SoundBuffer> createBuffer(SoundFormat format, std::size_t sampleFrames) override;

protected:
    ALCdevice* device() const { return _device.get(); }

private:
    Handle<ALCdevice, alcCloseDevice> _device;
    Handle<ALCcontext, alcDestroyContext> _context;
};

} // namespace platform
