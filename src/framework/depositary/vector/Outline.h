#pragma once

#include "engine/core/Geometry.h"

#include <string_view>
#include <vector>

namespace framework {

/// The shape of a drawing as chains of straight lines; curves are flattened as they are added.
class Outline {
public:
    using Contour = std::vector<engine::Point>;

    Outline() = default;
    explicit Outline(std::vector<Contour> contours) : _contours(std::move(contours)) {}

    /// Reads the absolute commands M, L, Q, C and Z, with blanks between all letters and numbers. Throws
    /// std::invalid_argument for anything else.
    static Outline parse(std::string_view commands);
    static Outline rectangle(const engine::Rect& rect, double cornerRadius = 0);
    static Outline circle(engine::Point centre, double radius);

    /// The area that a round pen covers along this outline.
    Outline stroked(double penWidth) const;

    const std::vector<Contour>& contours() const { return _contours; }

private:
    std::vector<Contour> _contours;
};

} // namespace framework
