#pragma once

#include "platform/common/OpenAlOutput.h"

namespace platform {

/// Emscripten's OpenAL, but with buffers that are filled as the slices come. Its alBufferData converts every sample in
/// script, which for a piece of music takes several frames' time.
class WebSound final : public OpenAlOutput {
public:
    WebSound() : OpenAlOutput(alcOpenDevice(nullptr)) {}

    std::unique_ptr<SoundBuffer> createBuffer(SoundFormat format, std::size_t sampleFrames) override;
};

} // namespace platform
