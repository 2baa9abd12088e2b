#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A letter ready to draw.
struct Glyph {
    /// Null for a letter that leaves no mark.
    GpuImage* image = nullptr;
    Rect uv;
    /// From the pen on the baseline.
    Rect box;
};

/// A typeface. All measures are in ems, so they hold at any size.
class Font {
public:
    virtual ~Font() = default;

    virtual double ascent() const = 0;
    virtual double lineHeight() const = 0;
    /// How far the pen moves from `letter` to `next`, which is 0 at the end of a line.
    virtual double advance(char32_t letter, char32_t next) const = 0;
    /// The letter as it should be drawn with `pixelSize` pixels to the em, smeared over `blur` pixels.
    virtual Glyph glyph(char32_t letter, double pixelSize, double blur) = 0;
    /// The letter as closed polygons around the pen, for drawing without the GPU. A bitmap font has none.
    virtual std::vector<std::vector<Point>> contours(char32_t /*letter*/) const { return {}; }
};

/// Lets text fields use `font`. "MorrisModernC Regular" and "Arial" are there from the start.
void registerFont(std::string name, std::shared_ptr<Font> font);
bool hasFont(std::string_view name);
std::shared_ptr<Font> findFont(std::string_view name, bool bold);

} // namespace engine
