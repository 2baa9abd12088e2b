/*
 * Holds pixels either as ready bytes or as a function that writes rows on demand, in one block
 * that copies share. Asking for all the pixels runs the function and keeps its result for every
 * copy. Asking for some rows fills only the caller's scratch, so the picture stays lazy.
 */
#include "platform/Picture.h"

#include <utility>

namespace platform {

struct Picture::Pixels {
    Bytes bytes;
    std::function<void(int, std::span<std::uint8_t>)> writeRows;
};

Picture::Picture(Size size, Bytes pixels) : _size(size), _pixels(std::make_shared<Pixels>()) {
    _pixels->bytes = std::move(pixels);
}

Picture::Picture(Size size, std::function<void(int, std::span<std::uint8_t>)> writeRows)
    : _size(size), _pixels(std::make_shared<Pixels>()) {
    _pixels->writeRows = std::move(writeRows);
}

bool Picture::isLazy() const {
    return _pixels && _pixels->writeRows;
}

ByteView Picture::pixels() const {
    if (!_pixels) return {};
    if (_pixels->writeRows) {
        rows(0, height(), _pixels->bytes);
        // Dropped only after the rows are written: without the function, rows() would point into
        // bytes that are still empty.
        _pixels->writeRows = nullptr;
    }
    return {_pixels->bytes.data(), _pixels->bytes.size()};
}

ByteView Picture::rows(int first, int count, Bytes& scratch) const {
    const std::size_t size = static_cast<std::size_t>(count) * rowSize();
    if (!_pixels->writeRows) return {_pixels->bytes.data() + static_cast<std::size_t>(first) * rowSize(), size};
    scratch.resize(size);
    _pixels->writeRows(first, {scratch.data(), size});
    return {scratch.data(), size};
}

void premultiply(std::span<std::uint8_t> rgba) {
    constexpr unsigned OPAQUE = 255;
    std::uint8_t* pixel = rgba.data();
    for (std::size_t left = rgba.size() / Picture::BYTES_PER_PIXEL; left > 0; --left) {
        if (const unsigned alpha = pixel[3]; alpha != OPAQUE) {
            // Adding 127 rounds to the nearest value: 3 at alpha 128 gives 511 / 255 = 2, where
            // plain division gives 1.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + OPAQUE / 2) / OPAQUE);
        }
        pixel += Picture::BYTES_PER_PIXEL;
    }
}

} // namespace platform
