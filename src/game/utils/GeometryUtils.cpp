/*
 * Computes headings, tangents, curve points and clock text for flight and paths. A heading is
 * `atan2` turned by a quarter, so that 0 points up a screen whose y grows downwards, and `ahead`
 * turns it back into a direction. The tangent and blend functions fold their results with
 * `trimRad`, while `angleDelta` and `ratioAngles` expect headings that are already folded. Nothing
 * is kept between calls.
 */
#include "game/utils/GeometryUtils.h"

#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

constexpr double FULL_TURN = 2 * PI;

/// Radians. Folding a larger heading turn by turn would take too long, or never end.
constexpr double LARGEST_STEPPED_HEADING = 1e6;

/// The angle between the line to a circle's centre and a tangent to it.
double tangentOffset(Point from, Point center, double radius) {
    // Radius 50 at distance 100 gives π/6. At distance 40 the ratio is 1.25, which has no arcsine,
    // and the NaN becomes a right angle below.
    const double offset = std::asin(radius / (center - from).length());
    return std::isnan(offset) ? PI / 2 : offset;
}

std::string twoDigits(double value) {
    return (value < 10 ? "0" : "") + numberText(value);
}

}  // namespace

double GeometryUtils::headingOf(double dx, double dy) {
    // Moving right, (1, 0), gives π/2, and moving up, (0, -1), gives 0. Without movement `atan2(0,
    // 0)` is 0, so the result is π/2.
    return std::atan2(dy, dx) + PI / 2;
}

Point GeometryUtils::ahead(Point origin, double heading, double distance) {
    return origin + Point{std::sin(heading), -std::cos(heading)} * distance;
}

double GeometryUtils::trimRad(double angle) {
    // Taking turns off infinity never makes it smaller, so the loop below would not end.
    if (std::isinf(angle)) return 0;
    // `fmod` keeps the sign, so a negative angle still needs the first loop.
    if (std::abs(angle) > LARGEST_STEPPED_HEADING) angle = std::fmod(angle, FULL_TURN);
    while (angle < 0) angle += FULL_TURN;
    while (angle > FULL_TURN) angle -= FULL_TURN;
    // Exactly 2π is not folded, so one heading may come back as 0 or as 2π.
    return angle;
}

double GeometryUtils::angleDelta(double a, double b) {
    const double delta = std::abs(a - b);
    // For 0.1 and 6.2 the difference of 6.1 goes the long way round; the short way is about 0.18.
    return delta > PI ? FULL_TURN - delta : delta;
}

double GeometryUtils::ratioAngles(double a, double b, double weight) {
    // The larger heading drops by a turn so that the blend crosses 0. With 0.2 and 6.2, the second
    // becomes about -0.08, and equal weights give about 0.06 instead of 3.2.
    if (std::abs(a - b) > PI) (b > a ? b : a) -= FULL_TURN;
    return trimRad(a * weight + b * (1 - weight));
}

double GeometryUtils::getTangentAngle(Point from, Point center, double radius, double direction) {
    const double offset = tangentOffset(from, center, radius);
    // In a clockwise orbit the centre lies to the right, so the heading must point left of it. A
    // direction of 0 counts as counterclockwise.
    return trimRad(heading(from, center) + (direction > 0 ? -offset : offset));
}

double GeometryUtils::getInnerTangentAngle(Point center1, Point center2, double radius1,
                                           double radius2, double direction) {
    // The crossing tangent runs parallel to the one from the first centre to a circle of both
    // radii together. Unlike in `getTangentAngle`, a direction of 0 counts as positive.
    return getTangentAngle(center1, center2, radius1 + radius2, direction < 0 ? -1 : 1);
}

void GeometryUtils::minusVector(Vec2& vector, double amount) {
    // Without this test a larger amount would make the scale negative and turn the vector round.
    if (vector.getLength() > amount) {
        plusVector(vector, -amount);
    } else {
        vector = {};
    }
}

void GeometryUtils::plusVector(Vec2& vector, double amount) {
    const double length = vector.getLength();
    // Length 3 and amount 2 give a scale of 5/3. Length 0 gives infinity or NaN, which the next
    // line turns away.
    const double scale = (length + amount) / length;
    if (std::isfinite(scale)) vector.multiply(scale);
}

double GeometryUtils::interpolate(double x0, double x1, double x, double y0, double y1) {
    // `x0` and `x1` must differ, as their difference is the divisor.
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

double GeometryUtils::calculate_catmull(double t, double p0, double p1, double p2, double p3) {
    // At t = 1 the terms add up to p2. The outer points p0 and p3 only shape the slopes: at p1 it
    // is (p2 - p0) / 2.
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (t * t) +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * (t * t * t));
}

double GeometryUtils::calculate_catmull_derivation(double t, double p0, double p1, double p2,
                                                   double p3) {
    // The derivative by t of the polynomial in `calculate_catmull`; a change to one must be made
    // in both.
    return 0.5 * (-p0 + p2) + t * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
           1.5 * (t * t) * (-p0 + 3 * p1 - 3 * p2 + p3);
}

std::string GeometryUtils::formatTime(double seconds, int fieldCount) {
    // 75.5 splits into 1, 15 and 50. Each part is rounded down, so 59.999 does not show as 60
    // seconds, and minutes run on past an hour.
    const double minutes = std::floor(seconds / 60);
    const double wholeSeconds = std::floor(seconds - minutes * 60);
    const double hundredths = std::floor((seconds - minutes * 60 - wholeSeconds) * 100);
    const std::string text = twoDigits(minutes) + ":" + twoDigits(wholeSeconds);
    return fieldCount == 3 ? text + "." + twoDigits(hundredths) : text;
}

}  // namespace voidhop
