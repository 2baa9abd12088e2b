#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>

namespace engine {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF) : color(rgb), _size{width, height} {}

    /// 0xRRGGBB. An Image is multiplied by it.
    std::uint32_t color;

protected:
    Rect contentRect() const override { return {0, 0, _size.x, _size.y}; }
    void drawContent(DrawList& list, const DrawState& state) const override;

    Point _size;
};

} // namespace engine
