/*
 * Turns SVG path data into the outline of a stroke drawn with a round brush. PathFlattener reads
 * the commands in turn and appends points to the newest polyline, keeping the current point and
 * the last control point between commands. Each polyline with at least two points goes to
 * addStroke(), which sets points off to both sides by half the width due at that distance and
 * joins the sides with round caps. All strokes are appended to one BrushOutline.
 */
#include "baker/Brush.h"

#include "baker/Geometry.h"
#include "baker/Track.h"

#include <algorithm>
#include <cctype>

namespace baker {
namespace {

using Polyline = std::vector<Point>;

/// Turns SVG path data into polylines.
class PathFlattener {
public:
    explicit PathFlattener(std::string_view data) : _rest(data) {}

    std::vector<Polyline> run() {
        while (skipSeparators(_rest)) {
            if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
                _command = _rest.front();
                _rest.remove_prefix(1);
            }
            // Numbers without a new letter repeat the last command. After Z that is 0, which
            // segment() rejects, so stray numbers cannot keep this loop running.
            segment();
        }
        return _lines;
    }

private:
    double number() {
        skipSeparators(_rest);
        if (const auto value = takeNumber(_rest)) return *value;
        throw Error("a brush path lacks a number before " + inQuotes(_rest));
    }

    Point base() const { return std::islower(_command) ? _at : Point{}; }
    Point point() { return base() + Point{number(), number()}; }

    void segment() {
        const int kind = std::toupper(_command);
        if (kind != 'M' && _lines.empty()) throw Error("a brush path must start with M");
        // The last control point reflected through the current point, for T and S. After M or a
        // line the two coincide, and so does the mirror.
        const Point mirrored = _at * 2 - _control;
        switch (kind) {
        case 'M':
            _at = _control = point();
            _lines.push_back({_at});
            _command = _command == 'm' ? 'l' : 'L';
            return;
        case 'L': return line(point());
        case 'H': return line({base().x + number(), _at.y});
        case 'V': return line({_at.x, base().y + number()});
        case 'Z': _command = 0; return line(_lines.back().front());
        case 'Q':
        case 'T': {
            const Point control = kind == 'Q' ? point() : mirrored, end = point();
            // The cubic with the same shape: from 0 to 6 with control 3, its inner points are 2
            // and 4. curve() leaves the second of them in _control, so the quadratic's own is put
            // back for a following T.
            curve((_at + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
            _control = control;
            return;
        }
        case 'C':
        case 'S': {
            const Point first = kind == 'C' ? point() : mirrored, second = point(), end = point();
            return curve(first, second, end);
        }
        default: throw Error("a brush path may only use M, L, H, V, Q, T, C, S and Z");
        }
    }

    void line(Point end) {
        curve(_at + (end - _at) * (1.0 / 3), _at + (end - _at) * (2.0 / 3), end);
        _control = end;
    }

    void curve(Point first, Point second, Point end) {
        constexpr double STEP_LENGTH = 3;
        const double length = (first - _at).length() + (second - first).length() + (end - second).length();
        // A length of 100 gives 33 steps and 10 gives the minimum of 6. A length of 0 adds no
        // points, so Z leaves no duplicate where the subpath has already returned to its start.
        const int steps = length > 0 ? std::clamp(static_cast<int>(length / STEP_LENGTH), 6, 40) : 0;
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps, u = 1 - t;
            _lines.back().push_back(_at * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) +
                                    end * (t * t * t));
        }
        _at = end;
        _control = second;
    }

    std::string_view _rest;
    char _command = 0;
    Point _at, _control;
    std::vector<Polyline> _lines;
};

/// Even steps from the first width to the last; two widths give a plain taper.
Track widthProfile(const std::vector<double>& widths, double length) {
    std::vector<Key> keys;
    keys.reserve(widths.size());
    // keys.size() is the index of the key being made: three widths over a length of 90 go to 0, 45
    // and 90. A single width goes to 0, with 1 as the divisor instead of 0.
    for (const double width : widths)
        keys.push_back({length * keys.size() / std::max<std::size_t>(1, widths.size() - 1), width});
    return Track::flowing(keys);
}

void addStroke(const Polyline& line, const std::vector<double>& widths, BrushOutline& outline) {
    std::vector<double> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + (line[i] - line[i - 1]).length());
    const Track width = widthProfile(widths, distances.back());

    Polyline left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point along = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
        const Point side = Point::toward(along.angle() + FULL_TURN / 4) * (width.at(distances[i]) / 2);
        left.push_back(line[i] - side);
        right.push_back(line[i] + side);
    }

    // The outline goes up the left side and back down the right, so sweep flag 1 makes the half
    // circle bulge outwards at both ends.
    const auto cap = [](double diameter, Point end) {
        return "A" + Point{diameter / 2, diameter / 2}.text() + " 0 0 1 " + end.text();
    };
    std::string sides;
    for (const Point point : left)
        sides += (sides.empty() ? "M" : "L") + point.text();
    sides += cap(widths.back(), right.back());
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        sides += "L" + point->text();
    outline.open += sides;
    outline.closed += sides + cap(widths.front(), left.front()) + "Z";
}

} // namespace

BrushOutline brushOutline(std::string_view path, const std::vector<double>& widths) {
    if (widths.empty()) throw Error("a brush needs a width");
    BrushOutline outline;
    // A lone point has no direction from which to set off the sides, so it leaves no mark.
    for (const auto& line : PathFlattener(path).run())
        if (line.size() > 1) addStroke(line, widths, outline);
    return outline;
}

} // namespace baker
