#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace framework {

/// A premultiplied colour, each channel from 0 to 255.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static Colour opaque(std::uint32_t rgb);

    friend Colour operator*(const Colour& c, double k) { return {c.red * k, c.green * k, c.blue * k, c.alpha * k}; }
    friend Colour operator+(const Colour& a, const Colour& b) {
        return {a.red + b.red, a.green + b.green, a.blue + b.blue, a.alpha + b.alpha};
    }
};

/// Reads "#" and hexadecimal digits. Throws std::invalid_argument for anything else.
std::uint32_t parseHexColour(std::string_view text);

/// One colour, or a gradient through evenly spaced colours.
class Paint {
public:
    explicit Paint(Colour colour) : _stops{colour} {}

    /// Reads "COLOUR", "linear x1 y1 x2 y2 COLOUR..." or "radial x y radius COLOUR...", where a colour is #RRGGBB or
    /// #RRGGBBAA. Throws std::invalid_argument for anything else.
    static Paint parse(std::string_view text);

    Colour at(engine::Point point) const;

private:
    Paint() = default;

    engine::Point _origin;
    engine::Point _direction; ///< Of a linear gradient, from its first colour to its last.
    double _radius = 0;       ///< Of a radial gradient.
    std::vector<Colour> _stops;
};

} // namespace framework
