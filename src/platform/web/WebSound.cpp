/*
 * Makes sound buffers that pass their samples, slice by slice, to a function which script returns
 * for each buffer. If it returns null instead, append does nothing and finish reports the failure.
 */
#include "platform/web/WebSound.h"

#include "platform/web/Script.h"

namespace platform {
namespace {

class SlicedBuffer final : public OpenAlBuffer {
public:
    SlicedBuffer(SoundFormat format, std::size_t sampleFrames)
        : _append(
              val::module_property("openSoundBuffer")(addLink(), format.channels, sampleFrames, format.sampleRate)) {}

    void append(std::span<const std::int16_t> samples) override {
        // The view shows the caller's memory, so script has to take the samples during this call.
        if (!_append.isNull()) _append(emscripten::typed_memory_view(samples.size(), samples.data()));
    }

    bool finish() override { return !_append.isNull(); }

private:
    val _append;
};

} // namespace

std::unique_ptr<SoundBuffer> WebSound::createBuffer(SoundFormat format, std::size_t sampleFrames) {
    if (!isAudible()) return {};
    return std::make_unique<SlicedBuffer>(format, sampleFrames);
}

} // namespace platform
