#pragma once

#include <string>

namespace voidhop {

/// A vector that is changed in place: the ship's velocity and thrust.
struct Vec2 {
    double x = 0;
    double y = 0;

    void add(const Vec2& other, double divisor = 1);
    void substract(const Vec2& other, double divisor = 1);
    void multiply(double factor);

    /// The unsigned angle between the two; not a number when either is zero.
    double getAngle(const Vec2& other) const;
    double getLength() const;

    /// Scales to length 1 and returns the former length. A zero vector stays as it is.
    double normalize();

    Vec2 clone() const { return *this; }
    Vec2 cloneInverted() const { return {-x, -y}; }
    Vec2 cloneInvertedX() const { return {-x, y}; }
    Vec2 cloneInvertedY() const { return {x, -y}; }

    std::string toString() const;

    bool operator==(const Vec2&) const = default;
};

}  // namespace voidhop
