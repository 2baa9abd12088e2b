#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/ColorMatrix.h"

namespace engine {

class GpuImage;
class Texture;

/// What a display object inherits from its ancestors.
struct DrawState {
    /// To pixels of the target.
    Matrix transform;
    double alpha = 1;
    const ColorMatrix* filter = nullptr;
};

struct Vertex {
    float x, y, u, v;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
};

/// The quads of one frame, gathered into batches of one image and one filter. No GL is involved.
///
/// A quad joins an earlier batch when it overlaps nothing that was added since. The picture is then the same as in
/// strict display order, but a row of labelled plates costs two draw calls rather than two for each plate.
class DrawList {
public:
    /// An upright box in pixels.
    struct Box {
        float left, top, right, bottom;

        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };

    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    struct Batch {
        /// Null for plain colour.
        GpuImage* image = nullptr;
        const ColorMatrix* filter = nullptr;
        std::vector<Corners> quads;
        Box extent{};

        bool covers(const Box& box) const;
    };

    /// Empties the list, keeping its memory. Quads outside `clip` will be left out. `pixelScale` is the pixels to one
    /// unit of the stage, at which text is rasterised.
    void begin(const Rect& clip, double pixelScale);

    const Rect& clip() const { return _clip; }
    double pixelScale() const { return _pixelScale; }

    void addQuad(GpuImage* image, const Rect& uv, const Rect& rect, const DrawState& state, std::uint32_t rgb);
    void addSolid(const Rect& rect, const DrawState& state, std::uint32_t rgb) {
        addQuad(nullptr, {}, rect, state, rgb);
    }
    /// Stretches the texture's whole frame over `rect`.
    void addTexture(const Texture& texture, const Rect& rect, const DrawState& state, std::uint32_t rgb);

    /// The filter that does `inner` and then `outer`, which may be null. Equal filters give the same pointer, which
    /// holds until the next `begin`.
    const ColorMatrix* combineFilters(const ColorMatrix* outer, const ColorMatrix& inner);

    std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
    std::size_t quadCount() const;

private:
    Batch& batchFor(GpuImage* image, const ColorMatrix* filter, const Box& box);

    Rect _clip;
    Box _clipBox{};
    double _pixelScale = 1;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    std::deque<ColorMatrix> _filters;
};

} // namespace engine
