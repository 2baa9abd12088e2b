#include "platform/Picture.h"

#include <utility>

namespace platform {

struct Picture::Pixels {
    Bytes bytes;
    std::function<Bytes()> make;
};

Picture::Picture(Size size, Bytes pixels) : _size(size), _pixels(std::make_shared<Pixels>()) {
    _pixels->bytes = std::move(pixels);
}

Picture::Picture(Size size, std::function<Bytes()> makePixels) : _size(size), _pixels(std::make_shared<Pixels>()) {
    _pixels->make = std::move(makePixels);
}

ByteView Picture::pixels() const {
    if (!_pixels) return {};
    if (_pixels->make) _pixels->bytes = std::exchange(_pixels->make, nullptr)();
    return {_pixels->bytes.data(), _pixels->bytes.size()};
}

void premultiply(std::span<std::uint8_t> rgba) {
    constexpr unsigned OPAQUE = 255;
    std::uint8_t* pixel = rgba.data();
    for (std::size_t left = rgba.size() / Picture::BYTES_PER_PIXEL; left > 0; --left) {
        if (const unsigned alpha = pixel[3]; alpha != OPAQUE) {
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + OPAQUE / 2) / OPAQUE);
        }
        pixel += Picture::BYTES_PER_PIXEL;
    }
}

} // namespace platform
