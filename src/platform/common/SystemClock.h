#pragma once

#include "platform/Host.h"

#include <chrono>
#include <ctime>

namespace platform {

class SystemClock final : public Clock {
public:
    double now() const override;
    std::int64_t unixMilliseconds() const override;
    LocalTime localTime() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

LocalTime toLocalTime(const std::tm& time);

/// A seed that differs from run to run.
std::uint64_t freshSeed();

} // namespace platform
