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
    /// `writeRows` fills its second argument with whole rows, from the row that is its first.
    Picture(Size size, std::function<void(int, std::span<std::uint8_t>)> writeRows);

    Size size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    std::size_t rowSize() const { return static_cast<std::size_t>(_size.width) * BYTES_PER_PIXEL; }
    /// Whether the pixels have yet to be made.
    bool isLazy() const;
    ByteView pixels() const;
    /// Some rows, without making all the others. They may lie in `scratch`.
    ByteView rows(int first, int count, Bytes& scratch) const;

private:
    struct Pixels;

    Size _size;
    std::shared_ptr<Pixels> _pixels;
};

/// Multiplies the colours of straight RGBA pixels by their alpha.
void premultiply(std::span<std::uint8_t> rgba);

} // namespace platform
