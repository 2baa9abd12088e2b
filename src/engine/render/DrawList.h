#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/ColorMatrix.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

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
    /// Which of its batch's images.
    float slot;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
};

/// The quads of one frame in display order, neighbours gathered into batches of one draw call each. No GL is involved.
///
/// Units, their bars and their sparks come from different atlases and alternate all the time, so a batch may draw from
/// several images. That costs more for each pixel, which is why a backdrop keeps its batch to one.
class DrawList {
public:
    static constexpr std::size_t MAX_IMAGES = 4;

    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    struct Batch {
        /// A null one stands for plain colour.
        std::array<GpuImage*, MAX_IMAGES> images{};
        std::size_t imageCount = 0;
        const ColorMatrix* filter = nullptr;
        bool hasBackdrop = false;
        std::size_t quadCount = 0;

        /// The slot that `image` has or can be given; nothing when the quad cannot join.
        std::optional<std::size_t> slotFor(GpuImage* image, bool isBackdrop) const;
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

    const std::vector<Batch>& batches() const { return _batches; }
    const std::vector<Corners>& quads() const { return _quads; }

private:
    /// Counts one more quad into the last batch or a new one, and gives its image's slot there.
    std::size_t enlist(GpuImage* image, const ColorMatrix* filter, bool isBackdrop);

    Rect _clip;
    double _pixelScale = 1;
    std::vector<Corners> _quads;
    std::vector<Batch> _batches;
    std::deque<ColorMatrix> _filters;
};

} // namespace engine
