/*
 * Adds to the common body what each kind needs: its own record fields, the state that new settings
 * reset, its changes per frame and the tests for a point inside a tail or a dust cloud. Overrides
 * run the base version first and then correct or extend its result, so their order matters. Each
 * field table extends that of the parent class.
 */
#include "game/model/bodies/BodyKinds.h"

#include "game/Settings.h"
#include "game/utils/GeometryUtils.h"
#include "platform/core/Fields.h"

namespace voidhop {
namespace {

/// Where a point lies from a body's centre, with the body turned to face up.
Point seenFrom(const Body& body, Point point) {
    // Up is negative y, so a point ahead of the body gets a negative y and one behind it a
    // positive y. With the body at (0, 0) and an angle of PI / 2, facing right, the point (10, 0)
    // is seen at about (0, -10).
    const Point center = body.position();
    const double bearing = GeometryUtils::heading(center, point) - body.angle;
    return GeometryUtils::ahead(center, bearing, (point - center).length()) - center;
}

}  // namespace

void BodyOrbitable::applySettings(const Json& settings) {
    Body::applySettings(settings);
    // What the orbit rings are drawn from.
    for (const std::string_view name :
         {"gravityReach", "lowOrbit", "maxOrbitalSpeed", "orbitalAcceleration", "rotationSpeed"}) {
        // The key alone is enough, even if its value is the same as before.
        if (settings.contains(name)) dirty = true;
    }
}

bool BodyOrbitable::isHole() const {
    return kind == BodyKind::BLACK_HOLE || kind == BodyKind::WHITE_HOLE ||
           kind == BodyKind::WORMHOLE;
}

const FieldTable<Body>& BodyOrbitable::fields() const {
    // The call must name the base class: a plain `fields()` is virtual and would come straight
    // back here.
    static const auto table = Body::fields().with({
        {"gravityReach", &BodyOrbitable::gravityReach},
        {"lowOrbit", &BodyOrbitable::lowOrbit},
        {"maxOrbitalSpeed", &BodyOrbitable::maxOrbitalSpeed},
        {"orbitalAcceleration", &BodyOrbitable::orbitalAcceleration},
    });
    return table;
}

void BodyOrbitableAsteroid::applySettings(const Json& settings) {
    BodyOrbitable::applySettings(settings);
    // Runs after the base has read the new amounts, and overrides what the record says remains:
    // `bonusFuel` 30 with `bonusFuelRemains` 5 leaves 30.
    bonusFuelRemains = bonusFuel;
    bonusTimeRemains = bonusTime;
}

const FieldTable<Body>& BodyOrbitableAsteroid::fields() const {
    static const auto table = BodyOrbitable::fields().with({
        {"bonusFuel", &BodyOrbitableAsteroid::bonusFuel},
        {"bonusTime", &BodyOrbitableAsteroid::bonusTime},
        {"bonusFuelRemains", &BodyOrbitableAsteroid::bonusFuelRemains},
        {"bonusTimeRemains", &BodyOrbitableAsteroid::bonusTimeRemains},
    });
    return table;
}

const FieldTable<Body>& BodyOrbitableWhiteHole::fields() const {
    static const auto table = BodyOrbitable::fields().with({
        {"bounceAngle", &BodyOrbitableWhiteHole::bounceAngle},
    });
    return table;
}

const FieldTable<Body>& BodyOrbitableWormHole::fields() const {
    static const auto table = BodyOrbitable::fields().with({
        {"id", &BodyOrbitableWormHole::id},
        {"target", &BodyOrbitableWormHole::target},
        {"exitAngle", &BodyOrbitableWormHole::exitAngle},
    });
    return table;
}

void BodyOrbitableHypernova::update(double factor) {
    BodyOrbitable::update(factor);
    // The factor counts frames and the countdown seconds, hence the division. It stops at 0.
    countdown = std::max(0.0, countdown - factor / Settings::FRIM_TARGET_FPS);
}

const FieldTable<Body>& BodyOrbitableHypernova::fields() const {
    static const auto table = BodyOrbitable::fields().with({
        {"countdown", &BodyOrbitableHypernova::countdown},
    });
    return table;
}

void BodyComet::update(double factor) {
    Body::update(factor);
    // Replaces the spin that the base has just added, so `rotationSpeed` doesn't show in a comet's
    // angle.
    angle = currentPathAngle;
}

bool BodyComet::tailContains(Point point) const {
    const Point seen = seenFrom(*this, point);
    // The tail starts at the comet's position and reaches `height` behind it. With a height of
    // 100, a point 80 behind gives |80 - 50| = 30 and is inside, while one 10 ahead gives |-10 -
    // 50| = 60 and is outside.
    return std::abs(seen.x) <= width / 2 && std::abs(seen.y - height / 2) <= height / 2;
}

const FieldTable<Body>& BodyComet::fields() const {
    static const auto table = Body::fields().with({
        {"width", &BodyComet::width},
        {"height", &BodyComet::height},
        {"headSize", &BodyComet::headSize},
        {"tailDragAcceleration", &BodyComet::tailDragAcceleration},
        {"tailCaptureVelocity", &BodyComet::tailCaptureVelocity},
    });
    return table;
}

void BodyDustField::update(double factor) {
    Body::update(factor);
    // Set again on every step, so a record that enables it has effect only until the next update.
    mouseEnabled = false;
}

bool BodyDustField::contains(Point point) const {
    const Point seen = seenFrom(*this, point);
    // Unlike the comet's tail, the rectangle is centred on the body, and its edges count as
    // inside.
    return std::abs(seen.x) <= width / 2 && std::abs(seen.y) <= height / 2;
}

const FieldTable<Body>& BodyDustField::fields() const {
    static const auto table = Body::fields().with({
        {"width", &BodyDustField::width},
        {"height", &BodyDustField::height},
        {"friction", &BodyDustField::friction},
        {"mainContent", &BodyDustField::mainContent},
        {"additionalContent", &BodyDustField::additionalContent},
    });
    return table;
}

}  // namespace voidhop
