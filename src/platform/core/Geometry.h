#pragma once

#include <cmath>

/// Plane geometry with y pointing down, so that growing angles turn clockwise on screen.
namespace voidhop {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform. The verbs chain in the order in which they act on a point:
/// `Matrix().translated(-w / 2, -h / 2).rotated(angle).translated(x, y)`.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;

    /// This transform first, then `next`.
    Matrix then(const Matrix& next) const;
    Matrix translated(double dx, double dy) const { return {a, b, c, d, tx + dx, ty + dy}; }
    Matrix scaled(double sx, double sy) const { return then({sx, 0, 0, sy}); }
    Matrix scaled(double factor) const { return scaled(factor, factor); }
    Matrix rotated(double radians) const;

    bool invertible() const;
    /// Not a number throughout unless `invertible`.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace voidhop
