#pragma once

#include "platform/SoundOutput.h"
#include "platform/common/Handle.h"

#include <AL/alc.h>

namespace platform {

/// Sound through OpenAL; silent when the device could not be opened. OpenAL has one current context, so only one of
/// these may sound at a time.
class OpenAlOutput : public SoundOutput {
public:
    /// Takes the device over, which may be null.
    explicit OpenAlOutput(ALCdevice* device, const ALCint* attributes = nullptr);
    ~OpenAlOutput() override;

    bool isAudible() const override { return _context != nullptr; }
    std::unique_ptr<SoundBuffer> upload(SoundFormat format, std::span<const std::int16_t> samples) override;

protected:
    ALCdevice* device() const { return _device.get(); }

private:
    Handle<ALCdevice, alcCloseDevice> _device;
    Handle<ALCcontext, alcDestroyContext> _context;
};

} // namespace platform
