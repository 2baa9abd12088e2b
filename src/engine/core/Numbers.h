#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The one way from a real to an integer: the fraction is cut, the ends of the range hold, not-a-number is 0.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value > Limits::min()) return static_cast<int>(value);
    return value <= Limits::min() ? Limits::min() : 0;
}

/// The nearest whole number, halves upward (so -2.5 gives -2).
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

// Text to number and back; none of these depends on the locale.

/// The decimal number that the whole text spells, white space around it aside.
std::optional<double> parseNumber(std::string_view text);

/// The decimal number that the text begins with: 42 for "42abc".
std::optional<double> parseLeadingNumber(std::string_view text);

/// The shortest decimal text that reads back as the same number: "3", "16.5", "NaN".
std::string numberToText(double value);

} // namespace engine
