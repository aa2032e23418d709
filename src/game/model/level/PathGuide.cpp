/*
 * Chooses the guide's shape from the ship's state: a line when it has no orbital parent or has
 * reached its deorbit angle, a circle when it already orbits the target, and otherwise an arc with
 * a line to the target's orbit.
 */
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

void fillPathGuide(PathGuideVO& guide, const BodyShip& ship, const Body& target) {
    const auto parent = ship.getOrbitalParent();
    if (!parent || ship.hasReachedDeorbitAngle()) {
        guide.kind = PathGuideVO::KIND_LINE;
        guide.p1 = ship.position();
        guide.p2 = ship.prevTangentPoint;
        return;
    }
    guide.p1 = parent->position();
    guide.r1 = signedOrbitRadius(*parent);
    if (parent.get() == &target) {
        guide.kind = PathGuideVO::KIND_CIRCLE;
        return;
    }
    guide.kind = PathGuideVO::KIND_ARCLINE;
    guide.p2 = target.position();
    guide.r2 = signedOrbitRadius(target);
    guide.a1 = ship.prevParentShipAngle;
    // A quarter turn back for a clockwise orbit, a quarter turn on for the other: a deorbit angle
    // of PI gives PI / 2 or 3 * PI / 2 before trimming.
    guide.a2 = GeometryUtils::trimRad(ship.deorbitAngle + (guide.r1 > 0 ? -PI / 2 : PI / 2));
}

}  // namespace voidhop
