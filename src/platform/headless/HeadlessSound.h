#pragma once

#include "platform/common/OpenAlOutput.h"

#include <string>
#include <vector>

namespace platform {

/// Notes every sound that starts. With a mix rate it also mixes them as the desktop would, but into memory and in
/// virtual time.
class HeadlessSound final : public OpenAlOutput {
public:
    /// 0 for no mixing.
    explicit HeadlessSound(int mixRate);

    void onSoundStarted(std::string_view name) override { started.emplace_back(name); }
    void mixUntil(double time);

    std::vector<std::string> started;
    std::vector<float> mixed;

private:
    int _mixRate;
    std::int64_t _framesMixed = 0;
};

} // namespace platform
