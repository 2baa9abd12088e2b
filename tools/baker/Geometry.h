/*
 * Supplies the plane geometry for drawings: points that also serve as vectors, rectangles in whole
 * pixels, and affine transforms. All are plain values that check nothing; angles are in radians,
 * and text() gives numbers in the order SVG reads them.
 */
#pragma once

#include "baker/Basics.h"

#include <cmath>
#include <numbers>

namespace baker {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double DEGREE = FULL_TURN / 360;

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x); }
    std::string text() const { return toText(x) + " " + toText(y); }

    static Point toward(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    // The first column past the area; the last one inside is right() - 1.
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Rect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// An affine transform with SVG's six numbers. In a product the right-hand one applies first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix move(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scale(double x, double y) { return {x, 0, 0, y}; }
    // Shifts x by -y * tan: at 45 degrees (0, 10) goes to (-10, 10).
    static Matrix skew(double radians) { return {1, 0, -std::tan(radians), 1}; }
    // A quarter turn takes (1, 0) to (0, 1), which is clockwise where y points down.
    static Matrix turn(double radians) {
        const auto [cos, sin] = Point::toward(radians);
        return {cos, sin, -sin, cos};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Matrix operator*(const Matrix& m) const {
        // The right-hand offset passes through this whole matrix: move({5, 0}) * scale(2, 2) takes
        // (1, 0) to (7, 0), not to (12, 0).
        const Point origin = *this * Point{m.e, m.f};
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, origin.x, origin.y};
    }
    double determinant() const { return a * d - b * c; }
    std::string text() const {
        return "matrix(" + Point{a, b}.text() + " " + Point{c, d}.text() + " " + Point{e, f}.text() + ")";
    }
};

} // namespace baker
