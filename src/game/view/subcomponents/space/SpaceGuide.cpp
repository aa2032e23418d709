/*
 * Turns a guide into a path by its kind, a line, a circle or an arc that runs on into a line, and
 * strokes it in place of the previous one.
 */
#include "game/view/subcomponents/space/SpaceGuide.h"

#include "game/view/subcomponents/scene/GuideGeometry.h"

namespace voidhop {
namespace {

constexpr double STROKE_WIDTH = 8;
constexpr Color STROKE_COLOR{0x808000, 0.5};
/// Up to here a quadratic curve passes for an arc.
constexpr double MAX_CURVE_ANGLE = PI / 4;

Path2D arcThenLine(const PathGuideVO& path) {
    const double span = guide::sweep(path.r1, path.a1, path.a2);
    // The extra one keeps each curve under 45 degrees and leaves one for a span of 0. A span of
    // 100 degrees gives 2 + 1 = 3 curves of about 33 degrees.
    const int curves = toInt(span / MAX_CURVE_ANGLE) + 1;
    // The sign of r1 chooses the direction: angles grow from a1 when it is positive and shrink
    // otherwise.
    const double halfStep = (path.r1 > 0 ? span : -span) / (2 * curves);
    const double radius = std::abs(path.r1);
    const auto around = [&](int halfSteps, double distance) {
        return GeometryUtils::ahead(path.p1, path.a1 + halfSteps * halfStep, distance);
    };

    Path2D course;
    course.moveTo(around(0, radius));
    for (int i = 0; i < curves; ++i) {
        // The control point lies where the tangents at both ends meet, so neighbouring curves join
        // without a kink.
        course.curveTo(around(2 * i + 1, radius / std::cos(halfStep)), around(2 * i + 2, radius));
    }
    return course.lineTo(guide::arrivalPoint(path));
}

Path2D courseOf(const PathGuideVO& path) {
    switch (path.kind) {
        case PathGuideVO::KIND_LINE: return Path2D::line(path.p1, path.p2);
        case PathGuideVO::KIND_CIRCLE: return Path2D::circle(path.p1, path.r1);
        case PathGuideVO::KIND_ARCLINE: return arcThenLine(path);
        // An unknown kind gives an empty path, so the old course is still cleared.
        default: return {};
    }
}

}  // namespace

void SpaceGuide::draw(const PathGuideVO& path) {
    graphics.clear();
    graphics.stroke(courseOf(path), STROKE_WIDTH, STROKE_COLOR);
}

}  // namespace voidhop
