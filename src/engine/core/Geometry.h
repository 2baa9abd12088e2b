#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }

    /// The left and top edges are inside, the right and bottom ones are not.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// Rectangles that only touch, and empty ones, overlap nothing.
    constexpr bool intersects(const Rect& other) const {
        return std::min(right(), other.right()) > std::max(x, other.x) &&
               std::min(bottom(), other.bottom()) > std::max(y, other.y);
    }

    constexpr Rect inflated(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales and turns (clockwise, in radians) about `pivot`, then puts the pivot on `position`.
    static Matrix place(Point position, Point scale, double rotation, Point pivot = {}) {
        const double cos = rotation == 0 ? 1 : std::cos(rotation);
        const double sin = rotation == 0 ? 0 : std::sin(rotation);
        Matrix m{scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
        const Point origin = position - m * pivot;
        m.tx = origin.x;
        m.ty = origin.y;
        return m;
    }

    /// A transform that flattens the plane has no inverse; the result then sends every point to not-a-number.
    Matrix inverted() const {
        const double determinant = a * d - b * c;
        const double k = determinant == 0 ? std::nan("") : 1 / determinant;
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    friend constexpr Point operator*(const Matrix& m, Point p) {
        return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
    }

    /// First `inner`, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer * Point{inner.tx, inner.ty};
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

/// Grows into the smallest upright rectangle around everything added to it.
class Extent {
public:
    void add(Point p) {
        _min = {std::min(_min.x, p.x), std::min(_min.y, p.y)};
        _max = {std::max(_max.x, p.x), std::max(_max.y, p.y)};
    }

    void add(const Rect& rect, const Matrix& transform) {
        add(transform * Point{rect.x, rect.y});
        add(transform * Point{rect.right(), rect.bottom()});
        if (transform.b == 0 && transform.c == 0) return;
        add(transform * Point{rect.right(), rect.y});
        add(transform * Point{rect.x, rect.bottom()});
    }

    Rect rect() const { return _min.x > _max.x ? Rect{} : Rect{_min.x, _min.y, _max.x - _min.x, _max.y - _min.y}; }

private:
    Point _min{HUGE_VAL, HUGE_VAL};
    Point _max{-HUGE_VAL, -HUGE_VAL};
};

} // namespace engine
