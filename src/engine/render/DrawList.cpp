/*
 * Gathers a frame's quads in display order and splits them into as few batches as its rules allow.
 * A quad that meets the clip goes through `enlist`, which adds it to the last batch if filter,
 * image and backdrop permit, and opens a new batch otherwise. Batches hold counts, not positions:
 * the quads of one follow directly on those of the batch before, so both lists must grow together.
 * `begin` comes first, as it sets the clip that `addQuad` tests against.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Numbers.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

// Bytes in the order red, green, blue, alpha. White at alpha 0.5 gives 255 * 0.5 + 0.5 = 128 in
// all four. `alpha` must lie in 0 to 1 for the results to fit a byte.
std::array<std::uint8_t, 4> premultiplied(std::uint32_t rgb, double alpha) {
    const auto channel = [alpha](std::uint32_t value) {
        return static_cast<std::uint8_t>(toInt((value & 0xFF) * alpha + 0.5));
    };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(0xFF)};
}

ColorMatrix concatenated(const ColorMatrix& outer, const ColorMatrix& inner) {
    constexpr std::size_t ROWS = 4;
    constexpr std::size_t COLUMNS = 5;
    ColorMatrix result{};
    for (std::size_t row = 0; row < ROWS; ++row) {
        // The loop below adds the inner offset, scaled by the outer weights, as its column 4. If
        // red out depends on red alone, with inner offset 10, outer weight 2 and outer offset 5,
        // the new offset is 2 * 10 + 5 = 25.
        result[row * COLUMNS + ROWS] = outer[row * COLUMNS + ROWS];
        for (std::size_t column = 0; column < COLUMNS; ++column)
            for (std::size_t k = 0; k < ROWS; ++k)
                result[row * COLUMNS + column] += outer[row * COLUMNS + k] * inner[k * COLUMNS + column];
    }
    return result;
}

} // namespace

std::optional<std::size_t> DrawList::Batch::slotFor(GpuImage* image, bool isBackdrop) const {
    const auto slot =
        static_cast<std::size_t>(std::find(images.begin(), images.begin() + imageCount, image) - images.begin());
    const std::size_t allowed = hasBackdrop || isBackdrop ? 1 : MAX_IMAGES;
    // An unknown image gets the first free slot. With A and B in the batch, C gets slot 2, as 3 <=
    // 4; a backdrop quad of A is turned away although A is known, as the batch already has 2
    // images and only 1 is allowed.
    return std::max(slot + 1, imageCount) <= allowed ? std::optional(slot) : std::nullopt;
}

void DrawList::begin(const Rect& clip, double pixelScale) {
    _clip = clip;
    _pixelScale = pixelScale;
    _quads.clear();
    _batches.clear();
    _filters.clear();
}

void DrawList::addQuad(GpuImage* image, const Rect& uv, const Rect& rect, const DrawState& state, std::uint32_t rgb) {
    // Scenes, panels and plates span this much of the picture, and no figure does.
    constexpr double BACKDROP = 0.35;
    Extent extent;
    extent.add(rect, state.transform);
    const Rect box = extent.rect();
    if (!box.intersects(_clip)) return;

    const bool isBackdrop = box.width >= BACKDROP * _clip.width;
    // Only after the clip test, because `enlist` counts a quad that must then really be pushed.
    const auto slot = static_cast<float>(enlist(image, state.filter, isBackdrop));
    const auto color = premultiplied(rgb, state.alpha);
    const auto vertex = [&](Point local, double u, double v) {
        const Point pixel = state.transform * local;
        return Vertex{static_cast<float>(pixel.x),
                      static_cast<float>(pixel.y),
                      static_cast<float>(u),
                      static_cast<float>(v),
                      slot,
                      color};
    };
    _quads.push_back({vertex({rect.x, rect.y}, uv.x, uv.y), vertex({rect.right(), rect.y}, uv.right(), uv.y),
                      vertex({rect.x, rect.bottom()}, uv.x, uv.bottom()),
                      vertex({rect.right(), rect.bottom()}, uv.right(), uv.bottom())});
}

void DrawList::addTexture(const Texture& texture, const Rect& rect, const DrawState& state, std::uint32_t rgb) {
    const Rect& content = texture.content();
    if (content.width <= 0 || content.height <= 0) return;
    // The content is placed where it lies within the frame. With a frame 100 wide, content at x 10
    // and 50 wide, and a `rect` 200 wide, the quad starts 20 in and is 100 wide.
    const Point stretch{rect.width / texture.width(), rect.height / texture.height()};
    addQuad(&texture.image(), texture.uv(),
            {rect.x + content.x * stretch.x, rect.y + content.y * stretch.y, content.width * stretch.x,
             content.height * stretch.y},
            state, rgb);
}

const ColorMatrix* DrawList::combineFilters(const ColorMatrix* outer, const ColorMatrix& inner) {
    const ColorMatrix combined = outer ? concatenated(*outer, inner) : inner;
    const auto known = std::find(_filters.begin(), _filters.end(), combined);
    // Batches keep pointers to these filters. A deque leaves its elements in place when it grows
    // at the end; a vector would move them.
    return known != _filters.end() ? &*known : &_filters.emplace_back(combined);
}

std::size_t DrawList::enlist(GpuImage* image, const ColorMatrix* filter, bool isBackdrop) {
    std::optional<std::size_t> slot;
    // Only the last batch can take the quad, since joining an earlier one would change the display
    // order. Filters are compared by address, which is why `combineFilters` reuses equal ones.
    if (!_batches.empty() && _batches.back().filter == filter) slot = _batches.back().slotFor(image, isBackdrop);
    if (!slot) {
        _batches.push_back({.filter = filter});
        slot = 0;
    }

    Batch& batch = _batches.back();
    batch.images[*slot] = image;
    batch.imageCount = std::max(batch.imageCount, *slot + 1);
    batch.hasBackdrop = batch.hasBackdrop || isBackdrop;
    ++batch.quadCount;
    return *slot;
}

} // namespace engine
