/*
 * Mixes sound into memory through an OpenAL loopback device, which renders when asked instead of
 * in real time.
 */
#include "platform/headless/HeadlessSound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

/// The limiter is off so that a mix that is too loud shows as such.
auto loopbackAttributes(int mixRate) {
    // clang-format off
    return std::to_array<ALCint>({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, mixRate, ALC_HRTF_SOFT, ALC_FALSE,
                                  ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0});
    // clang-format on
}

} // namespace

// With a rate of 0 no device is opened, and missing sound is no error. The attribute list is a
// temporary that dies once the base constructor has returned.
HeadlessSound::HeadlessSound(int mixRate)
    : OpenAlOutput(mixRate > 0 ? alcLoopbackOpenDeviceSOFT(nullptr) : nullptr, loopbackAttributes(mixRate).data()),
      _mixRate(mixRate) {
    if (mixRate > 0 && !OpenAlOutput::isAudible()) throw std::runtime_error("OpenAL gives no loopback device");
}

void HeadlessSound::mixUntil(double time) {
    constexpr int CHANNELS = 2;
    // Counting from time zero keeps rounding errors from adding up. At 44100, time 0.01 gives 441
    // frames; time 0.0205 then gives 904 - 441 = 463.
    const std::int64_t frames = std::llround(time * _mixRate) - _framesMixed;
    if (frames <= 0) return;

    const std::size_t end = mixed.size();
    mixed.resize(end + frames * CHANNELS);
    alcRenderSamplesSOFT(device(), &mixed[end], static_cast<ALCsizei>(frames));
    _framesMixed += frames;
}

} // namespace platform
