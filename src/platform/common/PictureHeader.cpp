#include "platform/common/PictureHeader.h"

#include "platform/common/Limits.h"

namespace platform {
namespace {

int bigEndian16(ByteView bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

int littleEndian16(ByteView bytes, std::size_t at) {
    return bytes[at + 1] << 8 | bytes[at];
}

Size pngSize(ByteView bytes) {
    constexpr std::size_t WIDTH = 16;
    constexpr std::size_t HEIGHT = 20;
    // The sides have 32 bits, and any of the upper 16 means far too large.
    if (bytes.size() < HEIGHT + 4 || bigEndian16(bytes, WIDTH) != 0 || bigEndian16(bytes, HEIGHT) != 0) return {};
    return {bigEndian16(bytes, WIDTH + 2), bigEndian16(bytes, HEIGHT + 2)};
}

Size gifSize(ByteView bytes) {
    constexpr std::size_t WIDTH = 6;
    constexpr std::size_t HEIGHT = 8;
    if (bytes.size() < HEIGHT + 2) return {};
    return {littleEndian16(bytes, WIDTH), littleEndian16(bytes, HEIGHT)};
}

/// Walks the segments to the frame header: baseline, extended or progressive.
Size jpegSize(ByteView bytes) {
    constexpr std::uint8_t MARKER = 0xff;
    constexpr std::size_t HEIGHT = 5;
    constexpr std::size_t WIDTH = 7;
    for (std::size_t at = 2; at + WIDTH + 2 <= bytes.size() && bytes[at] == MARKER;) {
        const std::uint8_t kind = bytes[at + 1];
        if (kind >= 0xc0 && kind <= 0xc2) return {bigEndian16(bytes, at + WIDTH), bigEndian16(bytes, at + HEIGHT)};
        at += kind == MARKER ? 1 : 2 + bigEndian16(bytes, at + 2);
    }
    return {};
}

Size declaredSize(ByteView encoded) {
    if (isPng(encoded)) return pngSize(encoded);
    if (asText(encoded).starts_with("GIF8")) return gifSize(encoded);
    if (asText(encoded).starts_with("\xff\xd8")) return jpegSize(encoded);
    return {};
}

} // namespace

std::optional<Size> measurePicture(ByteView encoded) {
    const auto fits = [](int side) { return side > 0 && side <= PICTURE_SIDE_LIMIT; };
    const Size size = declaredSize(encoded);
    if (!fits(size.width) || !fits(size.height)) return {};
    return size;
}

bool isPng(ByteView encoded) {
    return asText(encoded).starts_with("\x89PNG\r\n\x1a\n");
}

} // namespace platform
