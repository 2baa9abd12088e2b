#include "platform/common/PictureHeader.h"

#include <algorithm>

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

/// A GIF's first frame may be larger than the screen that it declares, and decoders then go by the frame.
Size gifSize(ByteView bytes) {
    constexpr std::size_t SCREEN_WIDTH = 6;
    constexpr std::size_t FLAGS = 10;
    constexpr std::size_t PALETTE = 13;
    constexpr std::size_t FRAME_WIDTH = 5;
    constexpr std::uint8_t HAS_PALETTE = 0x80;
    constexpr std::uint8_t PALETTE_BITS = 0x07;
    constexpr std::uint8_t EXTENSION = '!';
    constexpr std::uint8_t FRAME = ',';
    if (bytes.size() < PALETTE) return {};

    const std::size_t colours = bytes[FLAGS] & HAS_PALETTE ? 2U << (bytes[FLAGS] & PALETTE_BITS) : 0;
    std::size_t at = PALETTE + 3 * colours;
    // An extension is a label and then blocks, each led by its length, up to an empty one.
    while (at < bytes.size() && bytes[at] == EXTENSION) {
        at += 2;
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + bytes[at];
        ++at;
    }
    if (at + FRAME_WIDTH + 4 > bytes.size() || bytes[at] != FRAME) return {};
    return {std::max(littleEndian16(bytes, SCREEN_WIDTH), littleEndian16(bytes, at + FRAME_WIDTH)),
            std::max(littleEndian16(bytes, SCREEN_WIDTH + 2), littleEndian16(bytes, at + FRAME_WIDTH + 2))};
}

/// Tables, comments and application data. Behind any other marker a decoder could find a frame that we do not see.
bool precedesJpegFrame(std::uint8_t marker) {
    return marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker == 0xfe || (marker >= 0xe0 && marker <= 0xef);
}

/// Walks the segments to the frame header: baseline, extended or progressive.
Size jpegSize(ByteView bytes) {
    constexpr std::uint8_t MARKER = 0xff;
    constexpr std::size_t HEIGHT = 5;
    constexpr std::size_t WIDTH = 7;
    for (std::size_t at = 2; at + WIDTH + 2 <= bytes.size() && bytes[at] == MARKER;) {
        const std::uint8_t kind = bytes[at + 1];
        if (kind >= 0xc0 && kind <= 0xc2) return {bigEndian16(bytes, at + WIDTH), bigEndian16(bytes, at + HEIGHT)};
        if (kind != MARKER && !precedesJpegFrame(kind)) break;
        at += kind == MARKER ? 1 : 2 + bigEndian16(bytes, at + 2);
    }
    return {};
}

Size declaredSize(ByteView encoded) {
    if (isPng(encoded)) return pngSize(encoded);
    if (asText(encoded).starts_with("GIF87a") || asText(encoded).starts_with("GIF89a")) return gifSize(encoded);
    if (asText(encoded).starts_with("\xff\xd8")) return jpegSize(encoded);
    return {};
}

} // namespace

std::optional<Size> measurePicture(ByteView encoded, int sideLimit) {
    const auto fits = [sideLimit](int side) { return side > 0 && side <= sideLimit; };
    const Size size = declaredSize(encoded);
    if (!fits(size.width) || !fits(size.height)) return {};
    return size;
}

bool isPng(ByteView encoded) {
    return asText(encoded).starts_with("\x89PNG\r\n\x1a\n");
}

} // namespace platform
