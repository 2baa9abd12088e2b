/*
 * Turns encoded pictures into premultiplied RGBA pixels, and pictures back into PNG bytes.
 * decodePicture measures the header first, then gives a PNG to libpng and the rest to SDL_image. A
 * PNG with a palette stays at one byte a pixel, and its colours are looked up when rows are asked
 * for. decodePictureLazily puts off the decoding too, so it checks the chunks beforehand, while a
 * failure can still be returned.
 */
#include "platform/native/PictureFiles.h"

#include "platform/common/Handle.h"
#include "platform/common/PictureHeader.h"

#include <SDL_image.h>
#include <png.h>
#include <stb/stb_image_write.h>
#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

std::optional<Picture> decodeWithSdl(ByteView encoded) {
    // Left to guess the format, SDL_image might pick a decoder whose size we have not checked.
    const Handle<SDL_RWops, SDL_FreeRW> source(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
    if (!source) return {};
    const Surface loaded(asText(encoded).starts_with("GIF") ? IMG_LoadGIF_RW(source.get())
                                                            : IMG_LoadJPG_RW(source.get()));
    // Brings palette GIFs and three-byte JPEG pixels alike to RGBA byte order. A failed load
    // passes through as null.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) return {};

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    Bytes pixels(first, first + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h);
    premultiply(pixels);
    return Picture({surface->w, surface->h}, std::move(pixels));
}

/// Touching an atlas's memory for the first time costs more than decoding it, unless it comes in large pages.
Bytes roomFor(std::size_t size) {
    constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
    Bytes room;
    // reserve gets the memory without touching it, so the advice below comes before resize writes
    // to the pages.
    room.reserve(size);
    void* first = room.data();
    // align moves `first` up to a large page boundary and takes the skipped bytes off `left`. With
    // 5 MiB that start 0.5 MiB past a boundary, 1.5 MiB are skipped and 3.5 MiB advised. When no
    // large page fits it returns null, and the room stays as it is.
    if (std::size_t left = size; std::align(LARGE_PAGE, LARGE_PAGE, first, left)) madvise(first, left, MADV_HUGEPAGE);
    room.resize(size);
    return room;
}

Picture fromPalette(Size size, Bytes indices, Bytes palette) {
    // Premultiplying the palette once spares doing it for each pixel.
    premultiply(palette);
    auto writeRows = [size, indices = std::move(indices), palette = std::move(palette)](int first,
                                                                                        std::span<std::uint8_t> rows) {
        constexpr std::size_t PIXEL = Picture::BYTES_PER_PIXEL;
        // Indices take one byte a pixel, so row 3 of a picture 200 wide starts at byte 600. The
        // size of `rows` decides how many rows are written.
        const std::uint8_t* index = &indices[static_cast<std::size_t>(first) * size.width];
        const std::uint8_t* colours = palette.data();
        for (std::size_t at = 0; at < rows.size(); at += PIXEL)
            std::memcpy(&rows[at], colours + *index++ * PIXEL, PIXEL);
    };
    return {size, std::move(writeRows)};
}

// SDL_image would leave several full-colour copies of an atlas in memory. Its own PNG decoder, asked directly, makes
// one, and keeps a picture with a palette at a byte a pixel.
std::optional<Picture> decodePng(ByteView encoded, Size size) {
    constexpr std::size_t PALETTE_SIZE = 256;
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) return {};

    const bool hasPalette = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    // This choice sets what libpng writes, so it must precede the sizing below: 1024 by 1024
    // pixels take 1 MiB as indices and 4 MiB as RGBA.
    png.format = hasPalette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    Bytes pixels = roomFor(static_cast<std::size_t>(size.width) * size.height * PNG_IMAGE_PIXEL_SIZE(png.format));
    // Holds 256 colours however few the file has, so no index byte can point past its end.
    Bytes palette(PALETTE_SIZE * Picture::BYTES_PER_PIXEL);
    // The buffer was sized from `size`, but libpng writes by its own header, so the read goes
    // ahead only when both agree.
    const bool isSizeAsMeasured = size == Size{static_cast<int>(png.width), static_cast<int>(png.height)};
    const bool isRead = isSizeAsMeasured && png_image_finish_read(&png, nullptr, pixels.data(), 0, palette.data());
    // Releases the reader when the read was skipped; after a read there is nothing left to free.
    png_image_free(&png);
    if (!isRead) return {};

    if (hasPalette) return fromPalette(size, std::move(pixels), std::move(palette));
    premultiply(pixels);
    return Picture(size, std::move(pixels));
}

/// Whether every chunk up to the last is there and matches its checksum.
bool isWholePng(ByteView png) {
    // Needs at least the eight signature bytes, since subspan may not start past the end.
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t WORD = 4;
    // A chunk is its length, its type, its data and a checksum of those last two.
    for (ByteView rest = png.subspan(SIGNATURE); rest.size() >= 3 * WORD;) {
        const std::size_t length = png_get_uint_32(rest.data());
        // The loop condition keeps this subtraction from wrapping, and adding to `length` instead
        // could overflow where std::size_t has 32 bits.
        if (length > rest.size() - 3 * WORD) return false;
        // For a chunk with 13 bytes of data, this covers 17 bytes from offset 4; `rest` then moves
        // on 21 to the checksum and 4 more to the next chunk.
        const ByteView checked = rest.subspan(WORD, WORD + length);
        rest = rest.subspan(2 * WORD + length);
        if (crc32_z(0, checked.data(), checked.size()) != png_get_uint_32(rest.data())) return false;
        // Equal only when the type is IEND and the chunk has no data. Bytes after it are ignored.
        if (asText(checked) == "IEND") return true;
        rest = rest.subspan(WORD);
    }
    return false;
}

Bytes straightPixels(const Picture& picture) {
    Bytes pixels(picture.pixels().begin(), picture.pixels().end());
    for (std::size_t at = 0; at < pixels.size(); at += Picture::BYTES_PER_PIXEL) {
        const unsigned alpha = pixels[at + 3];
        // Alpha 255 changes nothing, and alpha 0 has no colour to recover and would divide by
        // zero.
        if (alpha == 0 || alpha == 255) continue;
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives 16384 / 128 =
        // 128. The cap holds a channel that is larger than its alpha.
        for (std::size_t channel = at; channel < at + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>(std::min(255U, (pixels[channel] * 255U + alpha / 2) / alpha));
    }
    return pixels;
}

} // namespace

std::optional<Picture> decodePicture(ByteView encoded) {
    const std::optional<Size> size = measurePicture(encoded);
    if (!size) return {};
    return isPng(encoded) ? decodePng(encoded, *size) : decodeWithSdl(encoded);
}

std::optional<Picture> decodePictureLazily(Bytes encoded) {
    const std::optional<Size> size = measurePicture(encoded);
    // Everything else is decoded at once, so that damage is reported as nothing now.
    if (!size || !isPng(encoded) || !isWholePng(encoded)) return decodePicture(encoded);

    auto writeRows = [encoded = std::move(encoded), picture = std::optional<Picture>(),
                      scratch = Bytes()](int first, std::span<std::uint8_t> rows) mutable {
        if (!picture) picture = decodePicture(encoded);
        // Matching checksums do not prove that the data decodes, and by now there is no result
        // left to return a failure in.
        if (!picture) throw std::runtime_error("Damaged PNG");
        const ByteView source = picture->rows(first, static_cast<int>(rows.size() / picture->rowSize()), scratch);
        std::copy(source.begin(), source.end(), rows.begin());
    };
    return Picture(*size, std::move(writeRows));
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
