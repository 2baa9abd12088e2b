#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
struct LocalTime;
}

/// The date stamp of a save: "3 Mar 2026  9:5". No number has a leading zero.
namespace game::DateFormat {

inline constexpr std::array<std::string_view, 12> MONTHS_ABBREVIATED = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string format(const platform::LocalTime& time);
std::string getCurrentDate();

} // namespace game::DateFormat
