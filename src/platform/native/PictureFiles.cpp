#include "platform/native/PictureFiles.h"

#include "platform/common/Handle.h"
#include "platform/common/PictureHeader.h"

#include <SDL_image.h>
#include <stb/stb_image_write.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// With a palette, or as RGBA.
Surface loadSurface(ByteView encoded) {
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_TRUE));
    if (!loaded) return nullptr;
    const Uint32 format = loaded->format->format;
    if (format == SDL_PIXELFORMAT_INDEX8 || format == SDL_PIXELFORMAT_RGBA32) return loaded;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// Touching an atlas's memory for the first time costs more than decoding it, unless it comes in large pages.
Bytes roomForPixels(const SDL_Surface& surface) {
    constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
    const std::size_t size = static_cast<std::size_t>(surface.w) * surface.h * Picture::BYTES_PER_PIXEL;
    Bytes pixels;
    pixels.reserve(size);
    void* first = pixels.data();
    if (std::size_t left = size; std::align(LARGE_PAGE, LARGE_PAGE, first, left)) madvise(first, left, MADV_HUGEPAGE);
    pixels.resize(size);
    return pixels;
}

/// Most atlases have a palette. Premultiplying that, and not every pixel, takes a good part off the launch.
Bytes expandPalette(SDL_Surface& surface) {
    constexpr int PIXEL = Picture::BYTES_PER_PIXEL;
    constexpr int MOST_COLOURS = 256;
    const SDL_Palette& palette = *surface.format->palette;
    std::array<std::uint8_t, std::size_t{MOST_COLOURS} * PIXEL> colours{};
    std::memcpy(colours.data(), palette.colors, sizeof(SDL_Color) * std::min(palette.ncolors, MOST_COLOURS));
    if (Uint32 key = 0; SDL_GetColorKey(&surface, &key) == 0 && key < MOST_COLOURS) colours[key * PIXEL + 3] = 0;
    premultiply(colours);

    Bytes pixels = roomForPixels(surface);
    std::uint8_t* next = pixels.data();
    for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
        const ByteView row(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch, surface.w);
        for (const std::size_t index : row) {
            std::memcpy(next, &colours[index * PIXEL], PIXEL);
            next += PIXEL;
        }
    }
    return pixels;
}

Bytes premultipliedPixels(SDL_Surface& surface) {
    if (surface.format->palette) return expandPalette(surface);
    // Rows of four-byte pixels have no padding.
    Bytes pixels = roomForPixels(surface);
    std::memcpy(pixels.data(), surface.pixels, pixels.size());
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
    const Surface surface = loadSurface(encoded);
    if (!surface) return {};
    return Picture({surface->w, surface->h}, premultipliedPixels(*surface));
}

std::optional<Picture> decodePictureLazily(Bytes encoded) {
    constexpr std::string_view PNG_END = "IEND\xae\x42\x60\x82";
    const std::optional<Size> size = measurePicture(encoded);
    if (!size || !isPng(encoded) || !asText(encoded).ends_with(PNG_END)) return decodePicture(encoded);

    return Picture(*size, [encoded = std::move(encoded)] {
        const Surface surface = loadSurface(encoded);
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
