#include "platform/native/PictureFiles.h"

#include "platform/common/Handle.h"
#include "platform/common/PictureHeader.h"

#include <SDL_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

Surface loadAsRgba(ByteView encoded) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_TRUE));
    return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

Bytes premultipliedPixels(const SDL_Surface& surface) {
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(surface.pixels);
    Bytes pixels(first, first + static_cast<std::ptrdiff_t>(surface.pitch) * surface.h);
    premultiply(pixels);
    return pixels;
}

Bytes straightPixels(const Picture& picture) {
    Bytes pixels(picture.pixels().begin(), picture.pixels().end());
    for (std::size_t at = 0; at < pixels.size(); at += Picture::BYTES_PER_PIXEL) {
        const unsigned alpha = pixels[at + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t channel = at; channel < at + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>(std::min(255U, (pixels[channel] * 255U + alpha / 2) / alpha));
    }
    return pixels;
}

} // namespace

std::optional<Picture> decodePicture(ByteView encoded) {
    if (!measurePicture(encoded)) return {};
    const Surface surface = loadAsRgba(encoded);
    if (!surface) return {};
    return Picture({surface->w, surface->h}, premultipliedPixels(*surface));
}

std::optional<Picture> decodePictureLazily(Bytes encoded) {
    constexpr std::string_view PNG_END = "IEND\xae\x42\x60\x82";
    const std::optional<Size> size = measurePicture(encoded);
    if (!size || !isPng(encoded) || !asText(encoded).ends_with(PNG_END)) return decodePicture(encoded);

    return Picture(*size, [encoded = std::move(encoded)] {
        const Surface surface = loadAsRgba(encoded);
        if (!surface) throw std::runtime_error(std::string("Damaged PNG: ") + IMG_GetError());
        return premultipliedPixels(*surface);
    });
}

Bytes encodePng(const Picture& picture) {
    const auto append = [](void* file, void* data, int size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        auto& bytes = *static_cast<Bytes*>(file);
        bytes.insert(bytes.end(), first, first + size);
    };
    Bytes file;
    stbi_write_png_to_func(append, &file, picture.width(), picture.height(), Picture::BYTES_PER_PIXEL,
                           straightPixels(picture).data(), 0);
    return file;
}

} // namespace platform
