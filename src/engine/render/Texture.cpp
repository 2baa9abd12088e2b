/*
 * Wraps a picture in a GPU image and cuts parts out of it without copying pixels: a part shares
 * its parent's image and differs in size, uv and content.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuImage.h"

namespace engine {

TexturePtr Texture::fromPicture(platform::Picture picture, double scale, PictureReloader reloader) {
    Texture texture;
    texture._scale = scale;
    texture._size = {picture.width() / scale, picture.height() / scale};
    texture._content = {0, 0, texture._size.x, texture._size.y};
    // The size is read above because the picture is moved away here.
    texture._image = std::make_shared<GpuImage>(std::move(picture), std::move(reloader));
    return std::make_shared<Texture>(std::move(texture));
}

TexturePtr Texture::subTexture(const Rect& region, const std::optional<Rect>& frame) const {
    const Point uvPerPoint{_uv.width / _content.width, _uv.height / _content.height};
    const Rect whole = frame.value_or(Rect{0, 0, region.width, region.height});

    Texture part = *this;
    // Scaled by the parent's own uv, so parts can be cut again: in a whole texture 200 points
    // wide, x = 50 becomes u = 0.25.
    part._uv = {_uv.x + (region.x - _content.x) * uvPerPoint.x, _uv.y + (region.y - _content.y) * uvPerPoint.y,
                region.width * uvPerPoint.x, region.height * uvPerPoint.y};
    part._size = {whole.width, whole.height};
    // A frame x of -3 puts the pixels 3 points into the frame.
    part._content = {-whole.x, -whole.y, region.width, region.height};
    return std::make_shared<Texture>(std::move(part));
}

} // namespace engine
