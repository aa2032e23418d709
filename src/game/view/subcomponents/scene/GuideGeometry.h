#pragma once

#include "game/signals/ValueObjects.h"
#include "game/utils/GeometryUtils.h"

/// The course that a `PathGuideVO` describes, whichever scene draws it.
namespace voidhop::guide {

/// The angle travelled from one heading to another, in the direction of the radius's sign.
inline double sweep(double signedRadius, double from, double to) {
    const double between = std::abs(to - from);
    const bool wraps = (signedRadius > 0) == (to < from);
    return wraps ? 2 * PI - between : between;
}

/// Where the ship leaves the orbit it is on.
inline Point leavePoint(const PathGuideVO& path) {
    return GeometryUtils::ahead(path.p1, path.a2, std::abs(path.r1));
}

/// Where it meets the target's orbit: on the far side if that runs the other way round.
inline Point arrivalPoint(const PathGuideVO& path) {
    const bool crosses = path.r1 * path.r2 < 0;
    return GeometryUtils::ahead(path.p2, crosses ? path.a2 + PI : path.a2, std::abs(path.r2));
}

}  // namespace voidhop::guide
