/*
 * Draws SVG fragments into bitmaps, and cuts, combines, shrinks and encodes those bitmaps. Drawing
 * wraps a fragment in a document for librsvg, which paints through cairo straight into the
 * bitmap's memory. Pixels are therefore in cairo's form, with alpha in the top byte and colours
 * already multiplied by it. They stay so through all the picture work and are converted only on
 * the way to a PNG.
 */
#include "baker/Bitmap.h"

#include "baker/Indexed.h"
#include "baker/Png.h"

#include <librsvg/rsvg.h>

#include <algorithm>

namespace baker {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over `error`, which may be null. The message is copied first, because clearing frees it.
[[noreturn]] void raiseSvgError(GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw Error(message);
}

Document parseDocument(const Fragment& drawing, Rect area) {
    const auto width = toText(area.width), height = toText(area.height);
    // The view box is the wanted area at one unit to a pixel, so the area's corner lands on the
    // bitmap's corner even when its coordinates are negative.
    const auto text = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linecap="round" stroke-linejoin="round")" +
                      attribute("width", width) + attribute("height", height) +
                      attribute("viewBox", toText(area.x) + " " + toText(area.y) + " " + width + " " + height) + ">" +
                      drawing.definitions() + drawing.text + "</svg>";
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                      g_object_unref);
    if (!document) raiseSvgError(error);
    return document;
}

std::uint32_t byteOf(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

/// Red, green, blue and alpha as a PNG has them: the colours not multiplied.
std::vector<std::uint8_t> straightBytes(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> straight;
    straight.reserve(pixels.size() * sizeof(std::uint32_t));
    for (const auto pixel : pixels) {
        const auto alpha = byteOf(pixel, 24);
        // Divides the alpha out again, rounding to nearest: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. Clear pixels skip the division by zero and become black.
        for (const int shift : {16, 8, 0})
            straight.push_back(alpha ? std::min(255u, (byteOf(pixel, shift) * 255 + alpha / 2) / alpha) : 0);
        straight.push_back(alpha);
    }
    return straight;
}

} // namespace

// Only a view: it holds as long as `pixels` is neither resized nor destroyed.
std::string_view Bitmap::bytes() const {
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(std::uint32_t)};
}

// A pixel counts as soon as it is not wholly zero, however faint. The right and bottom edges lie
// one past the last such pixel, so a lone pixel at (3, 5) gives {3, 5, 1, 1}. A blank bitmap gives
// an empty rectangle.
Rect Bitmap::ink() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return bottom == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

// The area may reach over the edges, where the nearest border pixel is repeated; the atlas fills
// the padding around its sprites this way. The bitmap itself must have at least one pixel.
Bitmap Bitmap::cut(Rect area) const {
    Bitmap result(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            result.at(x, y) = at(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
    return result;
}

// Overwrites without blending or clipping, so the source must fit entirely at that place.
void Bitmap::paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.pixels[static_cast<std::size_t>(row) * source.width], source.width, &at(x, y + row));
}

// Averages blocks of two by two. As colours are multiplied by alpha, clear neighbours do not tint
// the result. An odd last row or column is dropped.
Bitmap Bitmap::halved() const {
    Bitmap result(width / 2, height / 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const auto sum = byteOf(at(2 * x, 2 * y), shift) + byteOf(at(2 * x + 1, 2 * y), shift) +
                                 byteOf(at(2 * x, 2 * y + 1), shift) + byteOf(at(2 * x + 1, 2 * y + 1), shift);
                // The added 2 rounds to nearest: 255, 255, 0 and 0 add up to 510 and give 128. The
                // bytes are or-ed in, which relies on a new bitmap being all zero.
                result.at(x, y) |= (sum + 2) / 4 << shift;
            }
        }
    }
    return result;
}

std::string Bitmap::png() const {
    return encodePng(width, height, straightBytes(pixels));
}

std::string Bitmap::roundedPng() const {
    // It divides 255, so clear stays clear and opaque stays opaque.
    constexpr int STEP = 3;
    // Each channel, alpha too, moves by at most one: 100 becomes 99, 101 becomes 102.
    auto channels = straightBytes(pixels);
    for (auto& channel : channels)
        channel = static_cast<std::uint8_t>((channel + STEP / 2) / STEP * STEP);
    return encodePng(width, height, channels);
}

std::string Bitmap::indexedPng(Dithering dithering) const {
    const auto indexed = Indexed::of(*this, dithering);
    // The palette's colours are in the same form as pixels and need the same conversion.
    return encodePng(width, height, indexed.indices, straightBytes(indexed.colours));
}

// The canvas paints into the bitmap's own memory, so the bitmap must outlive it and keep its
// pixels where they are.
Canvas canvasOn(Bitmap& bitmap) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The canvas holds its own reference to the surface, so this gives up only ours.
    cairo_surface_destroy(surface);
    return canvas;
}

Rect measure(const Fragment& drawing) {
    constexpr int SIDE = 1024, SPARE = 4;
    const RsvgRectangle viewport{0, 0, SIDE, SIDE};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(parseDocument(drawing, {0, 0, SIDE, SIDE}).get(), nullptr, &viewport, &ink,
                                            nullptr, &error))
        raiseSvgError(error);
    // The casts cut off fractions, which could lose a strip at the edges; the spare pixels make up
    // for it. Ink from 10.7 to 31.3 becomes 10 to 30, and then 6 to 34.
    return Rect{static_cast<int>(ink.x), static_cast<int>(ink.y), static_cast<int>(ink.width),
                static_cast<int>(ink.height)}
        .grown(SPARE);
}

Bitmap render(const Fragment& drawing, Rect area, double zoom) {
    // Rounded up, so a partly covered last pixel is kept: 15 units at zoom 0.5 get 8 pixels, of
    // which the viewport fills 7.5.
    Bitmap bitmap(static_cast<int>(std::ceil(area.width * zoom)), static_cast<int>(std::ceil(area.height * zoom)));
    const RsvgRectangle viewport{0, 0, area.width * zoom, area.height * zoom};
    GError* error = nullptr;
    // The document and the canvas are temporaries and are gone before the bitmap is returned.
    if (!rsvg_handle_render_document(parseDocument(drawing, area).get(), canvasOn(bitmap).get(), &viewport, &error))
        raiseSvgError(error);
    return bitmap;
}

} // namespace baker
