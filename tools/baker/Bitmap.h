#pragma once

#include "baker/Fragment.h"
#include "baker/Geometry.h"

#include <cairo.h>

#include <memory>

namespace baker {

/// Dithering hides the steps in a gradient, but speckles a flat fill.
enum class Dithering { Off, On };

/// Pixels as cairo keeps them: alpha in the top byte, colours multiplied by it.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::string_view bytes() const;

    /// The smallest area that holds all that is not clear; empty for a blank picture.
    Rect ink() const;
    /// Where `area` passes the edge, the edge pixels are repeated.
    Bitmap cut(Rect area) const;
    void paste(const Bitmap& source, int x, int y);
    Bitmap halved() const;
    std::string png() const;
    /// With each channel off by one step at most, which nobody sees, for a file a quarter smaller.
    std::string roundedPng() const;
    /// In 256 colours.
    std::string indexedPng(Dithering dithering) const;
};

/// Draws into a bitmap, which must outlive it.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Canvas canvasOn(Bitmap& bitmap);

/// An area that holds all of the drawing, perhaps with room to spare.
Rect measure(const Fragment& drawing);
Bitmap render(const Fragment& drawing, Rect area, double zoom = 1);

} // namespace baker
