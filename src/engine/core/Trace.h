#pragma once

#include "engine/core/Numbers.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// The text form of a text, a number or a flag.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<T>)
        return numberToText(static_cast<double>(value));
    else
        return std::string(value);
}

void traceLine(std::string_view line);

/// Writes the values to the debug output as one line, a space between them.
template <class First, class... Rest>
void trace(const First& first, const Rest&... rest) {
    std::string line = toText(first);
    ((line += ' ', line += toText(rest)), ...);
    traceLine(line);
}

} // namespace engine
