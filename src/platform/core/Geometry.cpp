/*
 * Combines rectangles and affine transforms by value, leaving the operands unchanged. Empty
 * rectangles and matrices without an inverse yield defined results instead of errors.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace voidhop {

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that do not meet give a negative width or height here, which becomes the plain
    // empty rectangle.
    return shared.empty() ? Rect{} : shared;
}

Rect Matrix::bounds(const Rect& rect) const {
    // Absolute values add up the reach of both edges whatever way they point: a 10 by 4 box turned
    // by a quarter becomes 4 wide and 10 high.
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    const Point middle = apply(rect.center());
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Matrix Matrix::then(const Matrix& next) const {
    // The offset is a point to the next transform, so it is turned and scaled too: (5, 0) followed
    // by a quarter turn ends at (0, 5).
    const Point origin = next.apply({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::rotated(double radians) const {
    if (radians == 0) return *this;
    const double sin = std::sin(radians);
    const double cos = std::cos(radians);
    return then({cos, sin, -sin, cos});
}

bool Matrix::invertible() const {
    // A determinant that is zero, subnormal, infinite or NaN fails this test, so the division in
    // inverted() never sees one.
    return std::isnormal(a * d - b * c) && std::isfinite(tx) && std::isfinite(ty);
}

Matrix Matrix::inverted() const {
    const double k = invertible() ? 1 / (a * d - b * c) : NOT_A_NUMBER;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace voidhop
