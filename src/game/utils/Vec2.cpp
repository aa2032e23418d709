/*
 * Changes a plane vector in place and measures it, with `getAngle` and `normalize` both resting on
 * `getLength`.
 */
#include "game/utils/Vec2.h"

#include "platform/core/Numbers.h"

namespace voidhop {

void Vec2::add(const Vec2& other, double divisor) {
    x += other.x / divisor;
    y += other.y / divisor;
}

void Vec2::substract(const Vec2& other, double divisor) {
    // Subtracts by adding the inverse, so the divisor works as it does in `add`.
    add(other.cloneInverted(), divisor);
}

void Vec2::multiply(double factor) {
    x *= factor;
    y *= factor;
}

double Vec2::getAngle(const Vec2& other) const {
    return std::acos((x * other.x + y * other.y) / (getLength() * other.getLength()));
}

double Vec2::getLength() const {
    return std::sqrt(x * x + y * y);
}

double Vec2::normalize() {
    const double length = getLength();
    // The test keeps a zero vector from being multiplied by infinity.
    if (length > 0) multiply(1 / length);
    return length;
}

std::string Vec2::toString() const {
    return "[" + numberText(x) + ", " + numberText(y) + "]";
}

}  // namespace voidhop
