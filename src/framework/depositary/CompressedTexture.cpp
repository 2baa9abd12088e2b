/*
 * Converts between a picture and its run-length coded bytes. `pack` walks the texels and either
 * lengthens the last run or opens a new one. `unpack` checks the header, expands the runs and
 * refuses data that do not fill the picture exactly. Both rely on the same size constants, so a
 * change to the layout concerns both.
 */
#include "framework/depositary/CompressedTexture.h"

#include <algorithm>
#include <stdexcept>

namespace framework {
namespace {

constexpr std::string_view TEXTURE_MAGIC = "ZTEX";
constexpr std::size_t TEXTURE_HEADER_BYTES = TEXTURE_MAGIC.size() + 4;
constexpr std::size_t TEXEL_BYTES = platform::Picture::BYTES_PER_PIXEL;
constexpr std::size_t RUN_BYTES = 1 + TEXEL_BYTES;

} // namespace

platform::Picture CompressedTexture::unpack(platform::ByteView bytes) {
    if (bytes.size() < TEXTURE_HEADER_BYTES || !platform::asText(bytes).starts_with(TEXTURE_MAGIC)) {
        throw std::invalid_argument("not a compressed texture");
    }
    const platform::ByteView header = bytes.subspan(TEXTURE_MAGIC.size());
    // The bytes 0x2C 0x01 give 0x2C | 0x01 << 8 = 300.
    const platform::Size size{header[0] | header[1] << 8, header[2] | header[3] << 8};
    const std::uint64_t expected = std::uint64_t{TEXEL_BYTES} * size.width * size.height;

    platform::Bytes pixels;
    platform::ByteView runs = bytes.subspan(TEXTURE_HEADER_BYTES);
    for (; runs.size() >= RUN_BYTES && pixels.size() < expected; runs = runs.subspan(RUN_BYTES)) {
        // The count byte holds the length less one, hence `<=`: 0 stands for one texel and 255 for
        // 256.
        for (int i = 0; i <= runs[0]; ++i)
            pixels.insert(pixels.end(), runs.begin() + 1, runs.begin() + RUN_BYTES);
    }
    // The last run may overshoot `expected`, and bytes may remain once the picture is full. Both
    // are refused, and so is a side of zero.
    if (expected == 0 || pixels.size() != expected || !runs.empty()) {
        throw std::invalid_argument("damaged compressed texture");
    }
    return {size, std::move(pixels)};
}

platform::Bytes CompressedTexture::pack(const platform::Picture& picture) {
    platform::Bytes bytes = platform::toBytes(TEXTURE_MAGIC);
    for (const int side : {picture.width(), picture.height()}) {
        bytes.push_back(static_cast<std::uint8_t>(side));
        bytes.push_back(static_cast<std::uint8_t>(side >> 8));
    }

    for (platform::ByteView rest = picture.pixels(); !rest.empty(); rest = rest.subspan(TEXEL_BYTES)) {
        const platform::ByteView texel = rest.first(TEXEL_BYTES);
        // Before the first run this points into the header, so the size test below has to come
        // first. A run at 255 is full: 300 equal texels become runs of 256 and 44, stored as 255
        // and 43.
        const auto run = bytes.end() - RUN_BYTES;
        if (bytes.size() > TEXTURE_HEADER_BYTES && *run < UINT8_MAX &&
            std::equal(texel.begin(), texel.end(), run + 1)) {
            ++*run;
        } else {
            bytes.push_back(0);
            bytes.insert(bytes.end(), texel.begin(), texel.end());
        }
    }
    return bytes;
}

} // namespace framework
