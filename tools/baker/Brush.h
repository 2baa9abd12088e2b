#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// SVG path data for the area that a brush covers.
struct BrushOutline {
    std::string closed;
    /// The same without the cap at the start, for a stroke that grows out of something else.
    std::string open;
};

/// Follows each subpath of `path` with a round brush whose width runs smoothly through `widths`.
BrushOutline brushOutline(std::string_view path, const std::vector<double>& widths);

} // namespace baker
