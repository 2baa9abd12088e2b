#pragma once

#include "platform/Bytes.h"

#include <functional>
#include <memory>

namespace platform {

/// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// An unchangeable picture: rows from the top, four bytes a pixel (red, green, blue, alpha), colours premultiplied.
/// Copies share the pixels. The size is known at once, but the pixels may be made only when first asked for, so a game
/// that nobody watches never pays for decoding them.
class Picture {
public:
    static constexpr int BYTES_PER_PIXEL = 4;

    Picture() = default;
    Picture(Size size, Bytes pixels);
    Picture(Size size, std::function<Bytes()> makePixels);

    Size size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    ByteView pixels() const;

private:
    struct Pixels;

    Size _size;
    std::shared_ptr<Pixels> _pixels;
};

/// Multiplies the colours of straight RGBA pixels by their alpha.
void premultiply(std::span<std::uint8_t> rgba);

} // namespace platform
