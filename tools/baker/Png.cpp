/*
 * Packs pixels into a PNG file in memory, as RGBA or with a palette. encodePng puts a filter byte
 * before each row, compresses all rows as one zlib stream and joins the chunks in the order PNG
 * asks for: header, palette, pixels, end. pngChunk frames each with its length and checksum.
 */
#include "baker/Png.h"

#include <libdeflate.h>

#include <memory>
#include <new>
#include <string_view>

namespace baker {
namespace {

std::string bigEndian(std::size_t number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    // The length counts the data alone, but the checksum covers the type as well.
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

std::string paletteChunks(std::span<const std::uint8_t> palette) {
    std::string colours, alphas;
    for (std::size_t at = 0; at < palette.size(); ++at)
        (at % 4 == 3 ? alphas : colours) += static_cast<char>(palette[at]);
    return pngChunk("PLTE", colours) + pngChunk("tRNS", alphas);
}

std::string deflated(std::string_view data) {
    // The first level that searches for the best parse; the two above it take much longer and gain little.
    constexpr int LEVEL = 10;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(LEVEL), libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
    // The bound is the most the stream can take, so it fits; the second resize cuts it to its real
    // length.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), packed.data(), packed.size()));
    return packed;
}

} // namespace

std::string encodePng(int width, int height, std::span<const std::uint8_t> pixels,
                      std::span<const std::uint8_t> palette) {
    constexpr char BITS = 8, INDEXED = 3, RGBA = 6, NO_FILTER = 0;
    const std::string format{BITS, palette.empty() ? RGBA : INDEXED, 0, 0, 0};

    std::string rows;
    // Taken from the buffer and not from the width, as a pixel is four bytes or one. The height
    // must not be 0, and must divide the buffer evenly for the loop to meet its end.
    const std::size_t rowSize = pixels.size() / height;
    for (auto row = pixels.begin(); row != pixels.end(); row += static_cast<std::ptrdiff_t>(rowSize))
        rows.append(1, NO_FILTER).append(reinterpret_cast<const char*>(&*row), rowSize);

    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + format) +
           (palette.empty() ? "" : paletteChunks(palette)) + pngChunk("IDAT", deflated(rows)) + pngChunk("IEND", "");
}

} // namespace baker
