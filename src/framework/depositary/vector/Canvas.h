#pragma once

#include "engine/core/Geometry.h"
#include "framework/depositary/vector/Paint.h"
#include "platform/Picture.h"

namespace framework {

class Outline;

/// Pixels in memory that are drawn on with smooth edges, without the GPU. A new canvas is transparent.
class Canvas {
public:
    explicit Canvas(platform::Size size);

    /// Paints whatever the outline winds around.
    void fill(const Outline& outline, const Paint& paint, const engine::Matrix& transform, double alpha = 1);
    void draw(const platform::Picture& picture, const engine::Matrix& transform, double alpha = 1);

    platform::Picture takePicture() &&;
    /// The smallest part that holds every visible pixel; one transparent pixel if there is none.
    platform::Picture trimmedPicture() const;

private:
    std::size_t offsetOf(int x, int y) const;
    void blend(int x, int y, const Colour& colour);

    platform::Size _size;
    platform::Bytes _pixels;
};

} // namespace framework
