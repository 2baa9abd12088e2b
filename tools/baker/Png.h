#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace baker {

/// A PNG file of `pixels`, four bytes each: red, green, blue and alpha, the colours not multiplied. With a `palette` of
/// such colours, each pixel is one byte that picks from it.
///
/// Rows are not filtered: drawings in flat fills pack smaller that way, and load faster.
std::string encodePng(int width, int height, std::span<const std::uint8_t> pixels,
                      std::span<const std::uint8_t> palette = {});

} // namespace baker
