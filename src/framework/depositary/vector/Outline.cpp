/*
 * Turns path commands, rectangles and circles into contours of plain points, and widens such
 * contours into the area of a pen stroke. Curves and arcs are replaced by short straight pieces at
 * once, so later steps deal with points alone. Rectangles, circles and strokes are built from the
 * same quarter arcs and wound in one direction, on which the merging of overlaps depends.
 */
#include "framework/depositary/vector/Outline.h"

#include "engine/core/Numbers.h"
#include "framework/Text.h"

#include <stdexcept>
#include <string>

namespace framework {
namespace {

using engine::Point;

// Pieces per curve, whatever its size.
constexpr int CURVE_STEPS = 16;

/// Adds a clockwise quarter circle; quarter 0 starts on the right.
void addQuarter(Outline::Contour& contour, Point centre, double radius, int quarter) {
    // Larger arcs get more pieces: radius 16 gives 9. Radius 0 gives one piece with both ends on
    // the centre, which is how a square corner comes about.
    const int steps = 1 + engine::toInt(2 * std::sqrt(radius));
    for (int step = 0; step <= steps; ++step) {
        const double angle = (quarter + static_cast<double>(step) / steps) * engine::PI / 2;
        contour.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
}

/// Adds the Bezier curve of any degree that starts at the contour's end.
void addCurve(Outline::Contour& contour, std::vector<Point> controls) {
    // The control points from the path lack the start, which is the contour's last point. The
    // contour must therefore not be empty.
    controls.insert(controls.begin(), contour.back());
    const int steps = controls.size() == 2 ? 1 : CURVE_STEPS;
    // Begins at 1 because the start point is already in the contour.
    for (int step = 1; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        std::vector<Point> points = controls;
        // De Casteljau's method: each pass replaces neighbours by their mix until one point
        // remains. For values 0, 10 and 20 at t = 0.5, the passes give 5 and 15, then 10.
        for (std::size_t count = points.size() - 1; count > 0; --count) {
            for (std::size_t i = 0; i < count; ++i)
                points[i] = points[i] * (1 - t) + points[i + 1] * t;
        }
        contour.push_back(points.front());
    }
}

} // namespace

Outline Outline::parse(std::string_view commands) {
    const std::vector<std::string_view> tokens = words(commands);
    std::size_t next = 0;
    const auto number = [&] {
        const auto value = next < tokens.size() ? engine::parseNumber(tokens[next++]) : std::nullopt;
        if (!value) throw std::invalid_argument("a path lacks a number");
        return *value;
    };
    // The braces matter: they guarantee that x is read before y, and so do those around the lists
    // of points below.
    const auto point = [&] { return Point{number(), number()}; };

    Outline outline;
    while (next < tokens.size()) {
        // Each command needs its own letter; a number in this place ends up as an unknown command.
        const std::string_view command = tokens[next++];
        if (command == "M") {
            outline._contours.push_back({point()});
            continue;
        }
        if (outline._contours.empty()) throw std::invalid_argument("a path must begin with M");
        // Z repeats the contour's first point, so a stroke also covers the closing line. Commands
        // after it go on from there in the same contour.
        Contour& contour = outline._contours.back();
        if (command == "L")
            addCurve(contour, {point()});
        else if (command == "Q")
            addCurve(contour, {point(), point()});
        else if (command == "C")
            addCurve(contour, {point(), point(), point()});
        else if (command == "Z")
            addCurve(contour, {contour.front()});
        else
            throw std::invalid_argument("unknown path command " + std::string(command));
    }
    return outline;
}

Outline Outline::rectangle(const engine::Rect& rect, double cornerRadius) {
    // The corners of the inner rectangle are the centres of the four arcs.
    const engine::Rect inner = rect.inflated(-cornerRadius);
    Contour contour;
    addQuarter(contour, {inner.right(), inner.bottom()}, cornerRadius, 0);
    addQuarter(contour, {inner.x, inner.bottom()}, cornerRadius, 1);
    addQuarter(contour, {inner.x, inner.y}, cornerRadius, 2);
    addQuarter(contour, {inner.right(), inner.y}, cornerRadius, 3);
    // Repeats the first point, or a stroke would lack the last side.
    contour.push_back(contour.front());
    return Outline(std::vector<Contour>{std::move(contour)});
}

Outline Outline::circle(Point centre, double radius) {
    // A box of no size, grown by the radius and shrunk by it again in `rectangle`, puts all four
    // arc centres on `centre`.
    return rectangle(engine::Rect{centre.x, centre.y}.inflated(radius), radius);
}

Outline Outline::stroked(double penWidth) const {
    // A dot on every point and a bar along every line. All run clockwise, so where they overlap they merge.
    const double radius = penWidth / 2;
    Outline area;
    for (const Contour& contour : _contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            // The dots round off the ends and fill the gaps at the joints.
            area._contours.push_back(circle(contour[i], radius)._contours.front());
            // Equal neighbours have no direction, and their bar would divide by a length of zero.
            if (i == 0 || contour[i] == contour[i - 1]) continue;
            const Point from = contour[i - 1];
            const Point to = contour[i];
            const Point along = to - from;
            // A quarter turn of the line, scaled to the radius. From (0, 0) to (10, 0) with radius
            // 1 it is (0, 1), and the bar runs (0, -1), (10, -1), (10, 1), (0, 1).
            const Point side = Point{-along.y, along.x} * (radius / std::hypot(along.x, along.y));
            area._contours.push_back({from - side, to - side, to + side, from + side});
        }
    }
    return area;
}

} // namespace framework
