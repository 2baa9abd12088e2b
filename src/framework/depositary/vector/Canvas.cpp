/*
 * Draws shapes and pictures into a pixel buffer on the CPU. `fill` finds where an outline crosses
 * closely spaced scan lines, sums the crossings into a coverage for each pixel and asks the paint
 * for a colour there. `draw` goes the other way, from each canvas pixel back into the source
 * picture, and averages smooth samples. Both hand premultiplied colours to `blend`, which lays
 * them over `_pixels`, so the order of calls is the order of layers. The finished buffer is either
 * moved out whole or copied with its transparent margins trimmed.
 */
#include "framework/depositary/vector/Canvas.h"

#include "engine/core/Numbers.h"
#include "framework/depositary/vector/Outline.h"

#include <tuple>

namespace framework {
namespace {

constexpr int PIXEL_BYTES = platform::Picture::BYTES_PER_PIXEL;
constexpr int ALPHA_BYTE = 3;
/// Coverage is exact along a scan line, and sampled on this many lines for each row of pixels.
constexpr int LINES_PER_ROW = 8;
// Caps the cost at 4 x 4 = 16 samples for a pixel, however much a picture shrinks.
constexpr int MOST_SAMPLES_A_SIDE = 4;

struct Crossing {
    int line;
    double x;
    // 1 where the outline runs downwards, -1 where it runs upwards.
    int winding;
};

/// Where the outline crosses each scan line, from the top and from the left.
std::vector<Crossing> findCrossings(const Outline& outline, const engine::Matrix& transform, int lines) {
    // Scan line n lies at (n + 0.5) / 8. For y = 1 this gives ceil(7.5) = 8, the line at 1.0625.
    // The clamp keeps the lines on the canvas.
    const auto firstLineBelow = [lines](double y) {
        return std::clamp(engine::toInt(std::ceil(y * LINES_PER_ROW - 0.5)), 0, lines);
    };
    std::vector<Crossing> crossings;
    for (const Outline::Contour& contour : outline.contours()) {
        // Starting from the last point closes each contour, even if its path did not.
        engine::Point from = transform * contour.back();
        for (const engine::Point point : contour) {
            const engine::Point to = transform * point;
            const int end = firstLineBelow(std::max(from.y, to.y));
            // The range includes the upper end and leaves out the lower, so a corner shared by two
            // edges is not counted twice. A horizontal edge gets an empty range, which also keeps
            // the division below from meeting zero.
            for (int line = firstLineBelow(std::min(from.y, to.y)); line < end; ++line) {
                const double y = (line + 0.5) / LINES_PER_ROW;
                const double x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
                crossings.push_back({line, x, to.y > from.y ? 1 : -1});
            }
            from = to;
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return std::tie(a.line, a.x) < std::tie(b.line, b.x); });
    return crossings;
}

/// Notes that coverage changes by `amount` from `x` onwards. Summing `steps` from the left gives each pixel's.
void addCoverageStep(std::vector<double>& steps, double x, double amount) {
    // The last two entries are spare: a step at the right border still writes to `width` and
    // `width + 1`.
    const int width = static_cast<int>(steps.size()) - 2;
    const double inside = std::clamp(x, 0.0, static_cast<double>(width));
    const int pixel = engine::toInt(inside);
    // Splits the step over two pixels by the part covered. At x = 2.25, pixel 2 receives 0.75 of
    // the amount and pixel 3 the other 0.25, so the running sum is complete from pixel 3 on.
    steps[pixel] += amount * (pixel + 1 - inside);
    steps[pixel + 1] += amount * (inside - pixel);
}

Colour sampleSmoothly(platform::ByteView pixels, platform::Size size, engine::Point at) {
    const auto pixel = [&](int x, int y) {
        // Coordinates beyond the border repeat the outermost pixel, so samples near an edge do not
        // mix with pixels outside.
        const std::size_t index = std::clamp(y, 0, size.height - 1) * size.width + std::clamp(x, 0, size.width - 1);
        const auto channel = [&](int byte) { return static_cast<double>(pixels[index * PIXEL_BYTES + byte]); };
        return Colour{channel(0), channel(1), channel(2), channel(ALPHA_BYTE)};
    };
    // Pixel centres lie at halves, hence the 0.5. At x = 2.0 the left neighbour is pixel 1 and
    // `right` is 0.5, an even mix of pixels 1 and 2. The floor matters for positions under 0.5,
    // which must give -1.
    const int x = engine::toInt(std::floor(at.x - 0.5));
    const int y = engine::toInt(std::floor(at.y - 0.5));
    const double right = at.x - 0.5 - x;
    const double below = at.y - 0.5 - y;
    return (pixel(x, y) * (1 - right) + pixel(x + 1, y) * right) * (1 - below) +
           (pixel(x, y + 1) * (1 - right) + pixel(x + 1, y + 1) * right) * below;
}

} // namespace

// A side of zero or less becomes 1, so there is at least one pixel. `_pixels` takes its length
// from `_size`, which therefore has to be declared first.
Canvas::Canvas(platform::Size size)
    : _size{std::max(size.width, 1), std::max(size.height, 1)}, _pixels(offsetOf(0, _size.height)) {}

void Canvas::fill(const Outline& outline, const Paint& paint, const engine::Matrix& transform, double alpha) {
    constexpr double INVISIBLE = 1.0 / 512;
    // Paints are defined in the outline's own space, so pixel centres are carried back there
    // before the colour is looked up.
    const engine::Matrix toPaint = transform.inverted();
    const std::vector<Crossing> crossings = findCrossings(outline, transform, _size.height * LINES_PER_ROW);

    std::vector<double> steps;
    for (auto crossing = crossings.begin(); crossing != crossings.end();) {
        const int y = crossing->line / LINES_PER_ROW;
        steps.assign(_size.width + 2, 0);
        // One `winding` serves all lines of the row, because closed contours bring it back to 0 at
        // the end of each line. A span opens when it leaves 0 and closes when it returns, so
        // overlapping contours of one direction merge.
        for (int winding = 0; crossing != crossings.end() && crossing->line / LINES_PER_ROW == y; ++crossing) {
            if (winding == 0) addCoverageStep(steps, crossing->x, 1.0 / LINES_PER_ROW);
            winding += crossing->winding;
            if (winding == 0) addCoverageStep(steps, crossing->x, -1.0 / LINES_PER_ROW);
        }
        double coverage = 0;
        for (int x = 0; x < _size.width; ++x) {
            coverage += steps[x];
            // Below 1/512 a full channel adds at most 255 / 512, less than half a step. This also
            // skips rounding residue to the right of a span.
            if (coverage < INVISIBLE) continue;
            blend(x, y, paint.at(toPaint * engine::Point{x + 0.5, y + 0.5}) * (coverage * alpha));
        }
    }
}

void Canvas::draw(const platform::Picture& picture, const engine::Matrix& transform, double alpha) {
    const engine::Rect source{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
    const platform::ByteView pixels = picture.pixels();
    const engine::Matrix toSource = transform.inverted();
    engine::Extent extent;
    extent.add(source, transform);
    const engine::Rect area = extent.rect();

    // A picture that shrinks is sampled several times a pixel, or it would shimmer.
    const double shrink = std::max(std::hypot(toSource.a, toSource.b), std::hypot(toSource.c, toSource.d));
    // `shrink` is how many source pixels one canvas pixel spans along its longer side. At a third
    // of the size it is 3, giving 3 x 3 samples; enlarged pictures take one.
    const int samples = std::clamp(engine::toInt(engine::roundHalfUp(shrink)), 1, MOST_SAMPLES_A_SIDE);

    for (int y = std::max(engine::toInt(area.y), 0); y < _size.height && y < area.bottom(); ++y) {
        for (int x = std::max(engine::toInt(area.x), 0); x < _size.width && x < area.right(); ++x) {
            Colour sum;
            for (int i = 0; i < samples * samples; ++i) {
                const int row = i / samples;
                const engine::Point at =
                    toSource * engine::Point{x + (i % samples + 0.5) / samples, y + (row + 0.5) / samples};
                // Samples outside the picture add nothing yet still count in the divisor below,
                // which softens the picture's edges.
                if (source.contains(at)) sum = sum + sampleSmoothly(pixels, picture.size(), at);
            }
            blend(x, y, sum * (alpha / (samples * samples)));
        }
    }
}

// Moves the buffer out, so the canvas must not be drawn on or read afterwards.
platform::Picture Canvas::takePicture() && {
    return {_size, std::move(_pixels)};
}

platform::Picture Canvas::trimmedPicture() const {
    int left = _size.width;
    int top = _size.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _size.height; ++y) {
        for (int x = 0; x < _size.width; ++x) {
            if (_pixels[offsetOf(x, y) + ALPHA_BYTE] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` are exclusive. With no visible pixel both differences are negative, the
    // constructor makes a single pixel, and the copying loop does not run.
    Canvas trimmed({right - left, bottom - top});
    for (int y = top; y < bottom; ++y) {
        std::copy_n(&_pixels[offsetOf(left, y)], (right - left) * PIXEL_BYTES,
                    &trimmed._pixels[trimmed.offsetOf(0, y - top)]);
    }
    return std::move(trimmed).takePicture();
}

std::size_t Canvas::offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * _size.width + x) * PIXEL_BYTES;
}

// Source over destination, with premultiplied channels. Half-opaque red (127.5, 0, 0, 127.5) on
// opaque blue keeps half of the blue and leaves (128, 0, 128, 255).
void Canvas::blend(int x, int y, const Colour& colour) {
    std::uint8_t* channel = &_pixels[offsetOf(x, y)];
    const double kept = 1 - colour.alpha / 255;
    for (const double added : {colour.red, colour.green, colour.blue, colour.alpha}) {
        *channel = static_cast<std::uint8_t>(std::clamp(engine::toInt(added + *channel * kept + 0.5), 0, 255));
        ++channel;
    }
}

} // namespace framework
