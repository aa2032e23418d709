/*
 * Measures a path once, when it is built, and then answers from those measurements where a body is
 * and how far a step carries it. `advanced` moves a position on by a share of the current
 * segment's length, and `poseAt` turns the result into a point and a heading. Both find their
 * segment through `legAt` and `wrapped`, so a position past the limit still lands on the path. The
 * position itself is not kept here: the caller holds it and passes it in.
 */
#include "game/model/bodies/Track.h"

#include <algorithm>

#include "game/utils/GeometryUtils.h"

namespace voidhop {
namespace {

constexpr double CURVE_SAMPLE_STEP = 0.01;

double fractionOf(double position) {
    return position - std::floor(position);
}

}  // namespace

// A loop has one more segment, back to its first waypoint: four waypoints give four segments there
// and three on the other types. With fewer than two, `segments_` stays empty, and the calls that
// index it must not be made.
Track::Track(std::vector<Point> waypoints, Type type, bool smooth)
    : waypoints_(std::move(waypoints)), type_(type), smooth_(smooth) {
    if (!canBeTravelled()) return;
    const std::size_t count = waypoints_.size() - (type_ == Type::LOOP ? 0 : 1);
    for (std::size_t segment = 0; segment < count; ++segment) segments_.push_back(measure(segment));
}

bool Track::endsBy(double position) const {
    return type_ == Type::TERMINAL && position >= limit();
}

Track::Pose Track::poseAt(double position) const {
    const auto [segment, backwards] = legAt(position);
    const double share = fractionOf(position);
    if (smooth_) {
        // The heading is that of the way out, also on the way back.
        const double t = getCurveT(segments_[segment], share);
        return getCurvePoint(segment, backwards ? 1 - t : t);
    }
    const Point from = waypoint(segment, backwards ? 1 : 0);
    const Point to = waypoint(segment, backwards ? 0 : 1);
    return {from * (1 - share) + to * share, GeometryUtils::heading(from, to)};
}

// With a speed of 4, a length of 200 and a factor of 1, position 0.99 becomes 1.01: the excess
// counts as a share of the next segment, whatever its length. The sign of the speed has no effect.
// A terminal position already at the limit wraps to the start, so ask `endsBy` first.
double Track::advanced(double position, double speed, double factor) const {
    position = wrapped(position);
    const double length = segments_[legAt(position).segment].back().distance;
    const double advance = std::abs(speed) / length * factor;
    // A segment of no length is left behind at once.
    position = std::isfinite(advance) ? position + advance : std::floor(position) + 1;
    return endsBy(position) ? limit() : wrapped(position);
}

double Track::limit() const {
    return static_cast<double>(segments_.size()) * (type_ == Type::PINGPONG ? 2 : 1);
}

double Track::wrapped(double position) const {
    return position >= 0 && position < limit() ? position : fractionOf(position);
}

Track::Leg Track::legAt(double position) const {
    // An edit may have shortened the path under a body.
    const auto leg = static_cast<std::size_t>(wrapped(position));
    if (leg < segments_.size()) return {leg, false};
    // With three segments, positions from 3 up to 6 run back: leg 3 gives segment 2, and leg 5
    // gives segment 0.
    return {2 * segments_.size() - 1 - leg, true};
}

/// The waypoint that many after the start of a segment. An end stands in for those beyond it.
Point Track::waypoint(std::size_t segment, int offset) const {
    // Signed, because the curve of segment 0 asks for index -1. A loop of four waypoints turns
    // that into 3, the other types into 0.
    const std::ptrdiff_t count = std::ssize(waypoints_);
    const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(segment) + offset;
    return waypoints_[type_ == Type::LOOP ? (index + count) % count
                                          : std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
}

Track::Milestones Track::measure(std::size_t segment) const {
    Point previous = waypoint(segment, 0);
    if (!smooth_) return {{0, 0}, {1, (waypoint(segment, 1) - previous).length()}};

    // The last hundredth of the curve goes unmeasured; the levels' timings count on that.
    Milestones milestones{{0, 0}};
    double distance = 0;
    for (double t = 0; t < 1; t += CURVE_SAMPLE_STEP) {
        const Point point = getCurvePoint(segment, t).point;
        distance += (point - previous).length();
        milestones.push_back({t, distance});
        previous = point;
    }
    milestones.push_back({1, distance});
    return milestones;
}

Track::Pose Track::getCurvePoint(std::size_t segment, double t) const {
    const Point p0 = waypoint(segment, -1);
    const Point p1 = waypoint(segment, 0);
    const Point p2 = waypoint(segment, 1);
    const Point p3 = waypoint(segment, 2);
    const auto onBothAxes = [&](auto curve) {
        return Point{curve(t, p0.x, p1.x, p2.x, p3.x), curve(t, p0.y, p1.y, p2.y, p3.y)};
    };
    const Point slope = onBothAxes(GeometryUtils::calculate_catmull_derivation);
    return {onBothAxes(GeometryUtils::calculate_catmull),
            GeometryUtils::headingOf(slope.x, slope.y)};
}

double Track::getCurveT(const Milestones& milestones, double share) {
    const double distance = share * milestones.back().distance;
    // `upper_bound` passes over milestones of equal distance, so `next` lies strictly beyond
    // `last` and the interpolation has a real span. A curve of no length has no such milestone and
    // yields 0.
    const auto next = std::ranges::upper_bound(milestones, distance, {}, &Milestone::distance);
    if (next == milestones.end()) return 0;
    const auto last = std::prev(next);
    return GeometryUtils::interpolate(last->distance, next->distance, distance, last->t, next->t);
}

}  // namespace voidhop
