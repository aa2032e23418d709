#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Geometry.h"

namespace voidhop {

/// The track of a travelling body: straight segments, or a curve that is timed by arc length.
///
/// A position on it counts segments: the whole part says which, the fraction how far along.
class Track {
public:
    enum class Type { ONEWAY, LOOP, PINGPONG, TERMINAL };

    struct Pose {
        Point point;
        double heading = 0;
    };

    Track() = default;
    Track(std::vector<Point> waypoints, Type type, bool smooth);

    bool canBeTravelled() const { return waypoints_.size() >= 2; }

    /// Only a terminal path has an end to arrive at.
    bool endsBy(double position) const;

    /// The following need a path that can be travelled.
    Pose poseAt(double position) const;
    double advanced(double position, double speed, double factor) const;

private:
    /// A point of a segment: its curve parameter, and the length from the segment's start.
    struct Milestone {
        double t;
        double distance;
    };
    using Milestones = std::vector<Milestone>;

    /// A segment, and the way it is run.
    struct Leg {
        std::size_t segment;
        bool backwards;
    };

    double limit() const;
    double wrapped(double position) const;
    Leg legAt(double position) const;
    Point waypoint(std::size_t segment, int offset) const;
    Milestones measure(std::size_t segment) const;
    Pose getCurvePoint(std::size_t segment, double t) const;
    static double getCurveT(const Milestones& milestones, double share);

    std::vector<Point> waypoints_;
    Type type_ = Type::ONEWAY;
    bool smooth_ = false;
    std::vector<Milestones> segments_;
};

}  // namespace voidhop
