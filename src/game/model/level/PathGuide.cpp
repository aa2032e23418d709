#include "game/model/level/PathGuide.h"

#include "game/model/bodies/BodyShip.h"
#include "game/utils/GeometryUtils.h"

namespace voidhop {
namespace {

/// Positive for a clockwise orbit.
double signedOrbitRadius(const Body& body) {
    return body.getIdealOrbitRadius() * (body.rotationSpeed > 0 ? 1 : -1);
}

}  // namespace

PathGuideVO pathGuide(const BodyShip& ship, const Body& target) {
    const auto parent = ship.getOrbitalParent();
    if (!parent || ship.hasReachedDeorbitAngle()) {
        return {.p1 = ship.position(), .p2 = ship.prevTangentPoint, .kind = PathGuideVO::KIND_LINE};
    }
    const double radius = signedOrbitRadius(*parent);
    if (parent.get() == &target) {
        return {.p1 = parent->position(), .r1 = radius, .kind = PathGuideVO::KIND_CIRCLE};
    }
    return {.p1 = parent->position(),
            .p2 = target.position(),
            .r1 = radius,
            .r2 = signedOrbitRadius(target),
            .a1 = ship.prevParentShipAngle,
            .a2 = GeometryUtils::trimRad(ship.deorbitAngle + (radius > 0 ? -PI / 2 : PI / 2)),
            .kind = PathGuideVO::KIND_ARCLINE};
}

}  // namespace voidhop
