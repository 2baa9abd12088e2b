/*
 * Reads the system's clocks as seconds, Unix milliseconds or local calendar fields, and draws
 * seeds from the system's random source.
 */
#include "platform/common/SystemClock.h"

#include <random>

namespace platform {

// Counts from the object's construction on the steady clock, so setting the system's time does not
// make it jump.
double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::int64_t SystemClock::unixMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

LocalTime SystemClock::localTime() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm time{};
    localtime_r(&seconds, &time);
    return toLocalTime(time);
}

LocalTime toLocalTime(const std::tm& time) {
    constexpr int FIRST_YEAR = 1900;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {time.tm_year + FIRST_YEAR, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::uint64_t freshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

} // namespace platform
