/*
 * Turns TrueType outlines into measures, cached bitmaps or polygons through stb_truetype. Font
 * units become ems by `_emsPerUnit`, which also carries the face's proportions, so they apply to
 * measures, bitmaps and polygons alike. `glyph` rounds size and blur, asks the shared cache and
 * calls `rasterise` only on a miss. Every query about a single letter looks among the lenders
 * first.
 */
#include "engine/text/OutlineFont.h"

#include "engine/core/Numbers.h"
#include "engine/text/GlyphCache.h"

#include <stdexcept>

namespace engine {
namespace {

/// Twice the columns, so that a letter can start between two pixels and stay crisp.
constexpr int OVERSAMPLING = 2;

/// Averages each sample with its `radius` neighbours on both sides, `stride` apart. The bitmap's blank margin is at
/// least as wide, so nothing leaks from one row into the next.
platform::Bytes boxBlurred(const platform::Bytes& samples, int radius, int stride) {
    // Reads from `samples` and writes to `result`, so blurred values do not feed into later ones.
    // Neighbours past either end count as blank: with radius 1, the samples 0, 90, 0 become 30,
    // 30, 30.
    const int count = static_cast<int>(samples.size());
    platform::Bytes result(samples.size());
    for (int i = 0; i < count; ++i) {
        int sum = 0;
        for (int at = i - radius * stride; at <= i + radius * stride; at += stride)
            if (at >= 0 && at < count) sum += samples[static_cast<std::size_t>(at)];
        result[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
    }
    return result;
}

} // namespace

OutlineFont::OutlineFont(std::string_view file, Point proportions) {
    if (file.empty() || !stbtt_InitFont(&_info, reinterpret_cast<const unsigned char*>(file.data()), 0))
        throw std::invalid_argument("Not a TrueType font");
    int ascent = 0;
    int descent = 0;
    stbtt_GetFontVMetrics(&_info, &ascent, &descent, nullptr);
    // At one pixel to the em, this scale is the em value of one font unit.
    _emsPerUnit = proportions * stbtt_ScaleForMappingEmToPixels(&_info, 1);
    _ascent = ascent * _emsPerUnit.y;
    // The descent is negative below the baseline, so subtracting it adds its depth.
    _lineHeight = (ascent - descent) * _emsPerUnit.y;
}

double OutlineFont::advance(char32_t letter, char32_t next) const {
    // The lender supplies the kerning too, from its own table.
    if (const auto lent = _lenders.find(letter); lent != _lenders.end()) return lent->second->advance(letter, next);
    int width = 0;
    stbtt_GetCodepointHMetrics(&_info, static_cast<int>(letter), &width, nullptr);
    const int kerning =
        next ? stbtt_GetCodepointKernAdvance(&_info, static_cast<int>(letter), static_cast<int>(next)) : 0;
    return (width + kerning) * _emsPerUnit.x;
}

Glyph OutlineFont::glyph(char32_t letter, double pixelSize, double blur) {
    if (const auto lent = _lenders.find(letter); lent != _lenders.end())
        return lent->second->glyph(letter, pixelSize, blur);

    // Larger letters are stretched from this size; they would crowd everything else out of the cache.
    constexpr double MAX_PIXEL_SIZE = 320;
    constexpr double STEPS_PER_PIXEL = 8;
    // Sizes go in eighths of a pixel, so nearly equal ones share a bitmap: 12.3 gives 98 steps,
    // drawn at 12.25. The box is in ems, so the quad still gets its exact size. At least one step
    // keeps the size above zero.
    const int steps = std::max(1, toInt(std::round(std::min(pixelSize, MAX_PIXEL_SIZE) * STEPS_PER_PIXEL)));
    const int blurRadius = toInt(std::round(blur / 2));

    GlyphCache& cache = GlyphCache::getInstance();
    // The key holds the rounded figures, and `rasterise` gets the same ones, so the bitmap does
    // not depend on which size asked first.
    const GlyphCache::Key key{this, letter, steps, blurRadius};
    if (const Glyph* known = cache.find(key)) return *known;
    return cache.add(key, rasterise(static_cast<int>(letter), steps / STEPS_PER_PIXEL, blurRadius));
}

std::vector<std::vector<Point>> OutlineFont::contours(char32_t letter) const {
    if (const auto lent = _lenders.find(letter); lent != _lenders.end()) return lent->second->contours(letter);

    constexpr int STEPS = 4;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&_info, static_cast<int>(letter), &vertices);
    // Font units grow upwards, screen coordinates downwards.
    const auto inEms = [this](int x, int y) { return Point{x * _emsPerUnit.x, -y * _emsPerUnit.y}; };

    std::vector<std::vector<Point>> polygons;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& vertex = vertices[i];
        const Point end = inEms(vertex.x, vertex.y);
        // Each contour starts with a move, so there is a polygon to append to by the time the
        // other vertices come.
        if (vertex.type == STBTT_vmove) polygons.emplace_back();
        // A quadratic curve becomes four straight pieces: points at t = 0.25, 0.5 and 0.75, then
        // its end below. At 0.5 the control point weighs half and each end a quarter.
        if (vertex.type == STBTT_vcurve) {
            const Point start = polygons.back().back();
            for (int step = 1; step < STEPS; ++step) {
                const double t = static_cast<double>(step) / STEPS;
                polygons.back().push_back(start * ((1 - t) * (1 - t)) +
                                          inEms(vertex.cx, vertex.cy) * (2 * t * (1 - t)) + end * (t * t));
            }
        }
        polygons.back().push_back(end);
    }
    stbtt_FreeShape(&_info, vertices);
    return polygons;
}

GlyphBitmap OutlineFont::rasterise(int letter, double pixelSize, int blurRadius) const {
    const auto scaleY = static_cast<float>(pixelSize * _emsPerUnit.y);
    const auto scaleX = static_cast<float>(pixelSize * _emsPerUnit.x * OVERSAMPLING);
    int left = 0, top = 0, right = 0, bottom = 0; // NOLINT(readability-isolate-declaration)
    stbtt_GetCodepointBitmapBox(&_info, letter, scaleX, scaleY, &left, &top, &right, &bottom);
    // A space has no outline; its empty bitmap becomes a glyph without an image.
    if (right <= left || bottom <= top) return {};

    // The extra blank pixel keeps neighbours in the page, packed edge to edge, from showing at the
    // rim when the quad is stretched. A radius of 2 gives margins of 3 rows and 6 columns.
    const int marginY = blurRadius + 1;
    const int marginX = marginY * OVERSAMPLING;
    const platform::Size size{right - left + 2 * marginX, bottom - top + 2 * marginY};
    platform::Bytes coverage(static_cast<std::size_t>(size.width) * size.height);
    // Draws into the middle of the larger buffer, past the top and left margins; the full width as
    // stride leaves the side margins blank.
    stbtt_MakeCodepointBitmap(&_info, &coverage[static_cast<std::size_t>(marginY) * size.width + marginX], right - left,
                              bottom - top, size.width, scaleX, scaleY, letter);
    // Along the rows first, then down the columns. The radius across is doubled because the
    // columns are twice as dense.
    if (blurRadius > 0)
        coverage = boxBlurred(boxBlurred(coverage, blurRadius * OVERSAMPLING, 1), blurRadius, size.width);

    // Undoes the oversampling, so the box has the letter's true width: at 16 pixels to the em
    // there are 32 columns.
    const double columnsPerEm = pixelSize * OVERSAMPLING;
    return {size,
            std::move(coverage),
            {(left - marginX) / columnsPerEm, (top - marginY) / pixelSize, size.width / columnsPerEm,
             size.height / pixelSize}};
}

} // namespace engine
