#pragma once

#include <array>

namespace engine {

/// Four rows (red, green, blue and alpha out) of five columns (their weights in, and an offset from 0 to 255).
using ColorMatrix = std::array<double, 20>;

} // namespace engine
