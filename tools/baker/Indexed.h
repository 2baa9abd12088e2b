#pragma once

#include "baker/Bitmap.h"

namespace baker {

/// A picture reduced to 256 colours, whose file is about a quarter the size. What is clear stays clear and what is
/// opaque stays opaque. All sums are whole numbers, so every machine gets the same.
struct Indexed {
    int width = 0, height = 0;
    /// In the form of a bitmap's pixels; the first is clear.
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;

    static Indexed of(const Bitmap& bitmap, Dithering dithering);
};

} // namespace baker
