#pragma once

#include <string>

#include "game/utils/Vec2.h"
#include "platform/core/Geometry.h"
#include "platform/core/StaticOnly.h"

namespace voidhop {

/// The sums that flight and paths are made of.
///
/// A heading is in radians, 0 up the screen and growing clockwise. A folded one lies in [0, 2π].
struct GeometryUtils : StaticOnly {
    /// Not folded: from -π/2 to 3π/2.
    static double headingOf(double dx, double dy);
    static double heading(Point from, Point to) { return headingOf(to.x - from.x, to.y - from.y); }

    /// The point at that distance from `origin` along the heading.
    static Point ahead(Point origin, double heading, double distance);

    /// Folds a heading. NaN stays NaN, and an infinite one gives 0.
    static double trimRad(double angle);

    /// The shorter arc between two folded headings.
    static double angleDelta(double a, double b);

    /// A blend along the shorter arc: a weight of 1 gives `a`, one of 0 gives `b`.
    static double ratioAngles(double a, double b, double weight);

    /// The heading from a point that grazes a circle: into a clockwise orbit when `direction` is
    /// positive. From inside the circle it runs square to the line to the centre.
    static double getTangentAngle(Point from, Point center, double radius, double direction = 1);

    /// The heading of the tangent that crosses between two circles.
    static double getInnerTangentAngle(Point center1, Point center2, double radius1, double radius2,
                                       double direction = 1);

    /// Shortens a vector, at most to zero.
    static void minusVector(Vec2& vector, double amount);

    /// Lengthens a vector. A zero vector has no direction to grow in and stays as it is.
    static void plusVector(Vec2& vector, double amount);

    /// Maps `x` from the range x0..x1 to y0..y1, without clamping.
    static double interpolate(double x0, double x1, double x, double y0, double y1);

    /// One coordinate of the Catmull–Rom curve from p1 (t = 0) to p2 (t = 1), and its slope.
    static double calculate_catmull(double t, double p0, double p1, double p2, double p3);
    static double calculate_catmull_derivation(double t, double p0, double p1, double p2,
                                               double p3);

    /// "01:15.50", or "01:15" with any field count other than 3.
    static std::string formatTime(double seconds, int fieldCount = 3);
};

}  // namespace voidhop
