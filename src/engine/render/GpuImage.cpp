/*
 * Gets pictures into GL textures, at once or when first needed. The constructor uploads a picture
 * that is ready and queues a lazy one; `bind` makes up for whatever has not been uploaded,
 * including after a lost context, when `_texture` reads as empty. It then takes the pixels from
 * `_picture` if that was kept, or else asks the reloader for them.
 */
#include "engine/render/GpuImage.h"

#include "engine/Runtime.h"
#include "platform/Host.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <deque>
#include <string>

namespace engine {
namespace {

struct WaitingImages : Singleton<WaitingImages> {
    std::deque<Watch> queue;
};

TextureRefused refusalOf(platform::Size size) {
    return TextureRefused("The device refuses a texture of " + std::to_string(size.width) + " x " +
                          std::to_string(size.height) + " pixels");
}

/// Band by band into the bound texture, so that a picture which makes its pixels on demand never exists whole.
void sendPixels(int x, int y, const platform::Picture& picture) {
    constexpr int BAND = 64;
    platform::Bytes scratch;
    for (int first = 0; first < picture.height(); first += BAND) {
        // A picture of 150 rows goes in bands of 64, 64 and 22.
        const int count = std::min(BAND, picture.height() - first);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + first, picture.width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.rows(first, count, scratch).data());
    }
}

} // namespace

GpuImage::GpuImage(platform::Picture picture, PictureReloader reloader)
    : _size(picture.size()), _picture(std::move(picture)), _reloader(std::move(reloader)) {
    if (!host().graphics().acceptsTexture(_size)) throw refusalOf(_size);
    // Without a context the picture is simply kept, and the first `bind` that finds one uploads
    // it.
    if (!GpuContext::current()->isUsable()) return;
    if (_picture->isLazy()) {
        WaitingImages::getInstance().queue.push_back(watch());
        return;
    }
    upload();
    if (glGetError() == GL_OUT_OF_MEMORY) throw refusalOf(_size);
}

std::shared_ptr<GpuImage> GpuImage::blank(platform::Size size) {
    const platform::Picture transparent(
        size, [](int, std::span<std::uint8_t> rows) { std::fill(rows.begin(), rows.end(), 0); });
    return std::make_shared<GpuImage>(transparent, nullptr);
}

void GpuImage::uploadNext() {
    auto& queue = WaitingImages::getInstance().queue;
    if (queue.empty()) return;
    // An image that was drawn in the meantime is merely bound again, and one that no longer exists
    // is skipped. The entry leaves the queue in each case.
    if (const auto image = std::static_pointer_cast<GpuImage>(queue.front().hold())) image->bind();
    queue.pop_front();
}

bool GpuImage::bind() {
    if (!GpuContext::current()->isUsable()) return false;
    if (_texture) {
        glBindTexture(GL_TEXTURE_2D, _texture.name());
        return true;
    }
    // The reloader may answer during the call or later, so `_picture` is tested again afterwards.
    // Until it has arrived, `bind` returns false and callers have to do without the image.
    if (!_picture) reload();
    if (_picture) upload();
    return static_cast<bool>(_texture);
}

// The patch goes to the GPU only, not into `_picture`, so it does not come back after a lost
// context.
void GpuImage::write(int x, int y, const platform::Picture& patch) {
    if (bind()) sendPixels(x, y, patch);
}

void GpuImage::upload() {
    _texture = GlObject::texture();
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    // The default minifying filter expects mipmaps, and there are none. OpenGL ES 2 also demands
    // clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only reserves the storage; `sendPixels` can then fill it in parts.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _picture->width(), _picture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    sendPixels(0, 0, *_picture);
    // Without a reloader the picture has to stay, as the only source for another upload. So
    // `reload` is never reached with an empty `_reloader`.
    if (_reloader) _picture.reset();
}

void GpuImage::reload() {
    // `bind` may be called many times while the picture is on its way, and only the first call may
    // ask for it.
    if (std::exchange(_isReloading, true)) return;
    _reloader(guarded(this, [this](platform::Picture picture) {
        _picture = std::move(picture);
        _isReloading = false;
    }));
}

} // namespace engine
