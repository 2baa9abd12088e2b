#pragma once

#include "engine/core/Geometry.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {

class GpuImage;
class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// The device cannot hold a picture of that size.
struct TextureRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Fetches a texture's picture once more and hands it, now or later, to its argument.
using PictureReloader = std::function<void(std::function<void(platform::Picture)>)>;

/// A picture on the GPU, or a part of one. Sizes are in logical points: pixels divided by the scale factor.
class Texture {
public:
    /// With a `reloader` the pixels are freed once they are on the GPU, and asked for again after a lost context;
    /// without one they are kept. Throws TextureRefused.
    static TexturePtr fromPicture(platform::Picture picture, double scale = 1, PictureReloader reloader = {});

    /// The part `region` of this texture. `frame` is the untrimmed size, with the (negative) place of its corner
    /// relative to the region. Both are in points.
    TexturePtr subTexture(const Rect& region, const std::optional<Rect>& frame = {}) const;

    /// A trimmed picture counts its full frame.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    double scale() const { return _scale; }

    GpuImage& image() const { return *_image; }
    /// Where the pixels lie in the image, as fractions of it.
    const Rect& uv() const { return _uv; }
    /// Where the pixels lie in the frame.
    const Rect& content() const { return _content; }

private:
    Texture() = default;

    std::shared_ptr<GpuImage> _image;
    double _scale = 1;
    Point _size;
    Rect _uv{0, 0, 1, 1};
    Rect _content;
};

} // namespace engine
