#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

DrawList::Box boxAround(const DrawList::Corners& corners) {
    const auto& [a, b, c, d] = corners;
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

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
        result[row * COLUMNS + ROWS] = outer[row * COLUMNS + ROWS];
        for (std::size_t column = 0; column < COLUMNS; ++column)
            for (std::size_t k = 0; k < ROWS; ++k)
                result[row * COLUMNS + column] += outer[row * COLUMNS + k] * inner[k * COLUMNS + column];
    }
    return result;
}

} // namespace

bool DrawList::Batch::covers(const Box& box) const {
    // Beyond this, looking at each quad costs more than the draw call that it might save.
    constexpr std::size_t WORTH_SEARCHING = 128;
    if (!extent.overlaps(box)) return false;
    return quads.size() > WORTH_SEARCHING || std::any_of(quads.rbegin(), quads.rend(), [&](const Corners& quad) {
               return boxAround(quad).overlaps(box);
           });
}

void DrawList::begin(const Rect& clip, double pixelScale) {
    _clip = clip;
    _clipBox = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.right()),
                static_cast<float>(clip.bottom())};
    _pixelScale = pixelScale;
    _batchCount = 0;
    _filters.clear();
}

void DrawList::addQuad(GpuImage* image, const Rect& uv, const Rect& rect, const DrawState& state, std::uint32_t rgb) {
    const auto color = premultiplied(rgb, state.alpha);
    const auto vertex = [&](Point local, double u, double v) {
        const Point pixel = state.transform * local;
        return Vertex{static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(u),
                      static_cast<float>(v), color};
    };
    const Corners corners{vertex({rect.x, rect.y}, uv.x, uv.y), vertex({rect.right(), rect.y}, uv.right(), uv.y),
                          vertex({rect.x, rect.bottom()}, uv.x, uv.bottom()),
                          vertex({rect.right(), rect.bottom()}, uv.right(), uv.bottom())};
    const Box box = boxAround(corners);
    if (!box.overlaps(_clipBox)) return;

    Batch& batch = batchFor(image, state.filter, box);
    batch.quads.push_back(corners);
    batch.extent = {std::min(batch.extent.left, box.left), std::min(batch.extent.top, box.top),
                    std::max(batch.extent.right, box.right), std::max(batch.extent.bottom, box.bottom)};
}

void DrawList::addTexture(const Texture& texture, const Rect& rect, const DrawState& state, std::uint32_t rgb) {
    const Rect& content = texture.content();
    if (content.width <= 0 || content.height <= 0) return;
    const Point stretch{rect.width / texture.width(), rect.height / texture.height()};
    addQuad(&texture.image(), texture.uv(),
            {rect.x + content.x * stretch.x, rect.y + content.y * stretch.y, content.width * stretch.x,
             content.height * stretch.y},
            state, rgb);
}

const ColorMatrix* DrawList::combineFilters(const ColorMatrix* outer, const ColorMatrix& inner) {
    const ColorMatrix combined = outer ? concatenated(*outer, inner) : inner;
    const auto known = std::find(_filters.begin(), _filters.end(), combined);
    return known != _filters.end() ? &*known : &_filters.emplace_back(combined);
}

std::size_t DrawList::quadCount() const {
    std::size_t count = 0;
    for (const Batch& batch : batches())
        count += batch.quads.size();
    return count;
}

DrawList::Batch& DrawList::batchFor(GpuImage* image, const ColorMatrix* filter, const Box& box) {
    constexpr std::size_t LOOK_BACK = 16;
    const std::size_t oldest = _batchCount - std::min(_batchCount, LOOK_BACK);
    for (std::size_t i = _batchCount; i > oldest; --i) {
        Batch& batch = _batches[i - 1];
        if (batch.image == image && batch.filter == filter) return batch;
        if (batch.covers(box)) break;
    }

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.image = image;
    batch.filter = filter;
    batch.extent = box;
    batch.quads.clear();
    return batch;
}

} // namespace engine
