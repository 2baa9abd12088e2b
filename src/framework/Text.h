#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Only the Latin letters change case, whatever the locale.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The parts between single separators, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// The runs of characters between white space. They point into `text`.
std::vector<std::string_view> words(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace framework
