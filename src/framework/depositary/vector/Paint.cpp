/*
 * Reads colours and gradients from text and works out the colour at a point. Parsing sorts the
 * words into colour stops and numbers, then derives either a direction or a radius from the
 * numbers. `at` turns a point into a position between 0 and 1 and mixes the two nearest stops.
 * Colours are premultiplied from the moment they are parsed, so mixing needs no further care for
 * alpha.
 */
#include "framework/depositary/vector/Paint.h"

#include "engine/core/Numbers.h"
#include "framework/Text.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace framework {
namespace {

Colour parseColour(std::string_view text) {
    const std::uint32_t value = parseHexColour(text);
    if (text.size() < std::string_view("#RRGGBBAA").size()) return Colour::opaque(value);
    // The last two digits are alpha. "#FF000080" becomes opaque red times 128 / 255, so red and
    // alpha are both 128.
    return Colour::opaque(value >> 8) * ((value & 0xFF) / 255.0);
}

} // namespace

Colour Colour::opaque(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<double>((rgb >> shift) & 0xFF); };
    return {channel(16), channel(8), channel(0), 255};
}

std::uint32_t parseHexColour(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (text.starts_with('#')) {
        // The digits must reach the end of the text. "#12G" stops early, and more than eight
        // significant digits overflow; both end in the exception.
        const auto result = std::from_chars(text.data() + 1, end, value, 16);
        if (result.ec == std::errc() && result.ptr == end) return value;
    }
    throw std::invalid_argument("not a colour: " + std::string(text));
}

Paint Paint::parse(std::string_view text) {
    Paint paint;
    std::vector<double> numbers;
    for (const std::string_view word : words(text)) {
        if (word.starts_with('#'))
            paint._stops.push_back(parseColour(word));
        else if (const auto number = engine::parseNumber(word))
            numbers.push_back(*number);
    }
    // A single colour needs no geometry, since `at` returns it without looking at the point.
    if (paint._stops.size() == 1) return paint;

    if (text.starts_with("linear") && numbers.size() == 4) {
        paint._direction = {numbers[2] - numbers[0], numbers[3] - numbers[1]};
    } else if (text.starts_with("radial") && numbers.size() == 3) {
        paint._radius = numbers[2];
    }
    // A gradient without extent is refused, because `at` divides by its radius or its squared
    // length. Passing this test also proves that at least three numbers were read, so the first
    // two may be used as the origin.
    if (paint._stops.empty() || (paint._radius <= 0 && paint._direction == engine::Point{})) {
        throw std::invalid_argument("not a paint: " + std::string(text));
    }
    paint._origin = {numbers[0], numbers[1]};
    return paint;
}

Colour Paint::at(engine::Point point) const {
    if (_stops.size() == 1) return _stops.front();

    const auto dot = [](engine::Point a, engine::Point b) { return a.x * b.x + a.y * b.y; };
    const engine::Point offset = point - _origin;
    // A linear gradient projects the point onto its direction. For "linear 0 0 100 0" the point
    // (25, 7) gives 2500 / 10000 = 0.25, which with three colours lies halfway between the first
    // two.
    const double ratio =
        _radius > 0 ? std::sqrt(dot(offset, offset)) / _radius : dot(offset, _direction) / dot(_direction, _direction);
    const int last = static_cast<int>(_stops.size()) - 1;
    const double position = std::clamp(ratio, 0.0, 1.0) * last;
    // At the very end the position equals `last`; staying one stop lower keeps `stop + 1` in
    // range, with a blend of 1.
    const int stop = std::min(engine::toInt(position), last - 1);
    const double blend = position - stop;
    return _stops[stop] * (1 - blend) + _stops[stop + 1] * blend;
}

} // namespace framework
