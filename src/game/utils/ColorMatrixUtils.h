#pragma once

#include "engine/render/ColorMatrix.h"

#include <algorithm>

namespace game {

/// Colour matrices for the engine's filter.
class ColorMatrixUtils {
public:
    ColorMatrixUtils() = delete;

    /// From -1 (or less), which greys a control out, over 0, which changes nothing, to 1, which doubles the saturation.
    static constexpr engine::ColorMatrix adjustSaturation(double value) {
        const double s = std::clamp(value, -1.0, 1.0) + 1;
        const double r = (1 - s) * 0.213;
        const double g = (1 - s) * 0.715;
        const double b = (1 - s) * 0.072;
        // clang-format off
        return {r + s, g,     b,     0, 0,
                r,     g + s, b,     0, 0,
                r,     g,     b + s, 0, 0,
                0,     0,     0,     1, 0};
        // clang-format on
    }
};

} // namespace game
