#include "game/model/bodies/BodyShip.h"

#include <algorithm>

#include "game/Settings.h"
#include "game/utils/GeometryUtils.h"
#include "platform/core/Fields.h"

namespace voidhop {
namespace {

using G = GeometryUtils;

constexpr double TURN_RATE = 0.2;        // radians per frame
constexpr double AIM_TOLERANCE = 0.1;    // radians; for firing the engine and for leaving an orbit
constexpr double DEPARTURE_ARC = 2.5;    // radians either side of the target, seen from the parent
constexpr double ORBIT_NUDGE = 0.1;      // pixels per frame
constexpr double STANDING_SPEED = 0.01;  // pixels per frame

Vec2 along(double heading, double length) {
    return {length * std::sin(heading), length * -std::cos(heading)};
}

double distanceBetween(const Body& a, const Body& b) {
    return (b.position() - a.position()).length();
}

/// Not folded.
double headingBetween(const Body& from, const Body& to) {
    return G::heading(from.position(), to.position());
}

/// The change of speed in `time`, at the rate that reaches `topSpeed` in `rampTime`. Without a
/// ramp that is infinite, unless there is no speed to reach or no time to do it in.
double speedChange(double topSpeed, double rampTime, double time) {
    const double change = topSpeed / rampTime * time;
    return std::isnan(change) ? 0 : change;
}

/// Pixels per frame, each second. An engine without a ramp reaches its top speed in one frame.
double enginePower(double topSpeed, double rampTime) {
    const double power = topSpeed / rampTime;
    return std::isfinite(power) ? power : topSpeed * Settings::FRIM_TARGET_FPS;
}

bool pullsStraightIn(const Body& body) {
    return body.kind == BodyKind::BLACK_HOLE || body.kind == BodyKind::WORMHOLE;
}

double stepAngle(double from, double to, double maxTurn, double factor) {
    double direction = to > from ? 1 : -1;
    double turn = std::abs(from - to);
    if (turn > PI) {
        turn = 2 * PI - turn;
        direction = -direction;
    }
    return G::trimRad(from + factor * std::min(maxTurn, turn) * direction);
}

/// The heading of the line that touches the ideal orbits of both, each in its own direction.
double getLeaveOrbitAngle(const BodyOrbitable& parent, const BodyOrbitable& target) {
    const Point from = parent.position();
    const Point to = target.position();
    const double r1 = parent.middleOrbit();
    const double r2 = target.getIdealOrbitRadius();
    if ((parent.rotationSpeed < 0) != (target.rotationSpeed < 0)) {
        return G::getInnerTangentAngle(from, to, r1, r2, target.rotationSpeed);
    }
    if (r1 < r2) return G::getTangentAngle(from, to, r2 - r1, target.rotationSpeed);
    return G::trimRad(G::getTangentAngle(to, from, r1 - r2, -parent.rotationSpeed) + PI);
}

}  // namespace

BodyShip::BodyShip() : Body(BodyKind::SHIP, BEHAVIOUR) {
    angle = PI / 2;
}

const FieldTable<Body>& BodyShip::fields() const {
    static const auto table = Body::fields().with({
        {"fuel", &BodyShip::fuel},
        {"movementProhibited", &BodyShip::movementProhibited},
    });
    return table;
}

void BodyShip::setTarget(const std::shared_ptr<Body>& body) {
    targetBody_ = body;
    if (body) return;
    // The impulse stays spent until the ship has been outside every reach.
    deorbitAngle = NOT_A_NUMBER;
    deorbitAngleReached_ = false;
}

void BodyShip::setDirection(double heading, double speed) {
    if (std::isfinite(heading)) angle = heading;
    setVelocity(along(angle, speed));
    orbitalParent_.reset();
    cutEngine();
}

void BodyShip::forget(const Body& body) {
    if (targetBody_.lock().get() == &body) setTarget(nullptr);
    for (auto* held : {&orbitalParent_, &prevOrbitalParent_, &ignoredBody}) {
        if (held->lock().get() == &body) held->reset();
    }
}

std::shared_ptr<BodyOrbitable> BodyShip::getOrbitalParent() const {
    return (orbitalParent_.expired() ? prevOrbitalParent_ : orbitalParent_).lock();
}

bool BodyShip::hasReachedDeorbitAngle() const {
    return !std::isnan(deorbitAngle) && deorbitAngleReached_;
}

bool BodyShip::justEnteredNewOrbit() const {
    const auto parent = orbitalParent_.lock();
    return parent && parent != prevOrbitalParent_.lock() && parent->kind == BodyKind::ASTEROID;
}

void BodyShip::setJetsFiring(bool firing) {
    if (firing != jetsFiring_) dirty = true;
    jetsFiring_ = firing;
}

// What the other bodies do to the ship.

double BodyShip::applyGravity(const std::shared_ptr<BodyOrbitable>& body, double factor) {
    const double distance = distanceBetween(*this, *body);
    const bool inReach = distance <= body->gravityReach;
    if (body == ignoredBody.lock()) {
        if (!inReach) ignoredBody.reset();
    } else if (inReach && orbitalParent_.expired()) {
        orbitalParent_ = body;
        if (const auto course = courseAround(body, distance, factor)) {
            setVelocity(along(course->heading, course->speed));
            engineAcceleration_ = along(course->heading, engineAcceleration_.getLength());
        }
    }
    return distance;
}

/// The course on which a body that has caught the ship puts it; none if it lets it pass.
std::optional<BodyShip::Course> BodyShip::courseAround(const std::shared_ptr<BodyOrbitable>& body,
                                                       double distance, double factor) {
    const auto target = targetBody_.lock();
    const bool boundElsewhere = target && target != body;
    if (body->kind == BodyKind::WORMHOLE && boundElsewhere) return std::nullopt;

    if (deorbitAngleReached_ && fuel > 0) {
        if (deorbitImpulseGiven_) return std::nullopt;
        deorbitImpulseGiven_ = true;
        return Course{deorbitAngle, velocitySize()};
    }

    const Course orbit = orbitCourse(*body, distance, factor);
    if (body->kind != BodyKind::WHITE_HOLE) return orbit;
    if (boundElsewhere) return std::nullopt;

    // A white hole brakes by the frame, thirty times as hard as an orbit does.
    const double braking = speedChange(body->maxOrbitalSpeed, body->orbitalAcceleration, factor);
    const double speed = std::max(0.0, orbit.speed - braking);
    if (target && fuel > 0) return stallIn(*body, distance, speed);
    ignoredBody = body;
    return bounceOff(static_cast<const BodyOrbitableWhiteHole&>(*body), distance, speed);
}

BodyShip::Course BodyShip::orbitCourse(const BodyOrbitable& body, double distance,
                                       double factor) const {
    const bool home = body.kind == BodyKind::HOME;
    const double spin = home ? 1 : std::abs(body.rotationSpeed);
    const double lowOrbitSpeed = body.lowOrbit * spin * factor / FRAMES_PER_RADIAN;
    double speed = velocitySize();
    if (home) {
        if (std::abs(speed - lowOrbitSpeed) > ORBIT_NUDGE) speed = (speed + lowOrbitSpeed) / 2;
    } else if (speed < lowOrbitSpeed) {
        speed += ORBIT_NUDGE;
    }

    // A faster ship aims at a wider circle. At home, which allows no speed, it aims further in.
    const double middle = body.middleOrbit();
    double radius = body.lowOrbit;
    if (speed > lowOrbitSpeed) {
        radius = G::interpolate(lowOrbitSpeed, body.maxOrbitalSpeed, speed, body.lowOrbit,
                                body.gravityReach);
    }
    radius = std::min(radius, middle);
    const double aim = pullsStraightIn(body) ? G::trimRad(headingBetween(*this, body))
                                             : G::getTangentAngle(position(), body.position(),
                                                                  radius, body.rotationSpeed);

    // The grip is complete inside the middle orbit and fades to nothing at the edge of the reach.
    const double grip =
        distance > middle ? 1 - (distance - middle) / (body.gravityReach - middle) : 1;
    return {G::ratioAngles(aim, G::trimRad(velocityHeading()), grip), speed};
}

BodyShip::Course BodyShip::stallIn(const BodyOrbitable& whiteHole, double distance, double speed) {
    if (distance < whiteHole.lowOrbit) {
        speed = 0;
        engineAcceleration_ = {};
        movementProhibited = true;
    }
    return {G::trimRad(headingBetween(*this, whiteHole)), speed};
}

BodyShip::Course BodyShip::bounceOff(const BodyOrbitableWhiteHole& whiteHole, double distance,
                                     double speed) const {
    const double inward = G::trimRad(headingBetween(*this, whiteHole));
    const double reach = whiteHole.gravityReach;
    const double topSpeed = whiteHole.maxOrbitalSpeed;
    const double thrown = speed + topSpeed * (reach - distance) / (reach - whiteHole.lowOrbit);
    return {inward + PI + toRadians(whiteHole.bounceAngle), std::fmin(thrown, topSpeed)};
}

double BodyShip::applyComet(const BodyComet& comet, double factor) {
    if (comet.tailContains(position())) {
        const double cometSpeed = std::abs(comet.path_speed);
        double speed = velocitySize();
        if (speed < cometSpeed) speed += comet.tailDragAcceleration * factor;

        double grip = 0;
        if (speed < cometSpeed) {
            grip = speed / cometSpeed;
        } else if (speed < comet.tailCaptureVelocity) {
            grip = G::interpolate(cometSpeed, comet.tailCaptureVelocity, speed, 1, 0);
        }
        if (engineAcceleration_ != Vec2{}) grip /= 2;

        setVelocity(along(G::ratioAngles(comet.currentPathAngle, velocityHeading(), grip), speed));
        inCometTail_ = true;
    }
    return distanceBetween(*this, comet);
}

bool BodyShip::applyField(const BodyDustField& field) {
    if (hasOrbitalParent() || !field.contains(position())) return false;
    frictionSize_ = field.friction;
    return true;
}

// What the ship does itself.

void BodyShip::updateMotion(double factor) {
    const auto parent = orbitalParent_.lock();
    const auto target = targetBody_.lock();
    const bool powered = target && fuel > 0;
    const double seconds = factor / Settings::FRIM_TARGET_FPS;

    const Body* steeringFor = powered ? target.get() : parent.get();
    if (parent) {
        rideAlong(*parent);
        prevParentShipAngle = G::trimRad(headingBetween(*parent, *this));
        if (target && waitsToLeave(*parent, *target)) steeringFor = parent.get();
    }
    const double aim = steeringFor ? turnTowards(*steeringFor, factor) : angle;
    if (!powered) {
        cutEngine();
    } else if (std::abs(aim - angle) < AIM_TOLERANCE) {
        // Otherwise, while the ship is turning, a firing engine keeps its last direction.
        fireEngine(parent.get());
    }

    if (engineAcceleration_ != Vec2{}) thrust(parent.get(), seconds);
    if (parent) {
        brakeInOrbit(*parent, seconds);
    } else {
        forgetDeparture();
    }
    if (!target && !parent && velocitySize() < STANDING_SPEED) {
        angle = G::trimRad(angle + IDLE_ROTATION_SPEED * factor);
    }
    applyDrag(parent.get(), factor);
    moveTo(position() + Point{velocity_.x, velocity_.y} * factor);
    oxygenLeft = std::max(0.0, oxygenLeft - seconds);

    prevOrbitalParent_ = parent;
    orbitalParent_.reset();
    inCometTail_ = false;
    movementProhibited = false;
}

void BodyShip::rideAlong(const BodyOrbitable& parent) {
    if (!deorbitAngleReached_ && distanceBetween(*this, parent) < parent.getIdealOrbitRadius()) {
        moveTo(position() + parent.pathStepPrevious());
    }
}

/// Works out the heading to leave on, and opens the gate once the ship flies on it.
bool BodyShip::waitsToLeave(const BodyOrbitable& parent, const Body& target) {
    const auto* destination = dynamic_cast<const BodyOrbitable*>(&target);
    const bool stale = std::isnan(deorbitAngle) || parent.path_speed != 0 || target.path_speed != 0;
    if (destination && destination != &parent && !parent.isHole() && stale) {
        deorbitAngle = getLeaveOrbitAngle(parent, *destination);
    }
    if (std::isnan(deorbitAngle) || deorbitAngleReached_) return false;

    const double towardsTarget = G::trimRad(headingBetween(parent, target));
    deorbitAngleReached_ =
        G::angleDelta(G::trimRad(velocityHeading()), deorbitAngle) < AIM_TOLERANCE &&
        G::angleDelta(prevParentShipAngle, towardsTarget) <= DEPARTURE_ARC;
    return !deorbitAngleReached_;
}

/// Turns by one step towards the body's ideal orbit. Returns the heading that it is turning to.
double BodyShip::turnTowards(const Body& body, double factor) {
    const double radius = body.getIdealOrbitRadius();
    const double direction = dynamic_cast<const BodyOrbitable*>(&body) ? body.rotationSpeed : 0;
    const double aim = G::getTangentAngle(position(), body.position(), radius, direction);
    const double outward = aim + (body.rotationSpeed > 0 ? -PI / 2 : PI / 2);
    prevTangentPoint = G::ahead(body.position(), outward, radius);
    angle = stepAngle(angle, aim, TURN_RATE, factor);
    return aim;
}

void BodyShip::fireEngine(const BodyOrbitable* parent) {
    const double power = parent ? enginePower(parent->maxOrbitalSpeed, parent->orbitalAcceleration)
                                : enginePower(MAX_ENGINE_VELOCITY, ENGINE_ACCELERATION);
    engineAcceleration_ = along(angle, power);
    setJetsFiring(true);
}

void BodyShip::cutEngine() {
    engineAcceleration_ = {};
    setJetsFiring(false);
}

/// A running engine burns fuel even when it can add no speed.
void BodyShip::thrust(const BodyOrbitable* parent, double seconds) {
    fuel = std::max(0.0, fuel - seconds * FUEL_BURN_RATE);

    const bool belowLimit = parent ? velocitySize() <= parent->maxOrbitalSpeed
                                   : inCometTail_ || velocitySize() < MAX_ENGINE_VELOCITY;
    if (!belowLimit || movementProhibited || targetBody_.lock() == ignoredBody.lock()) return;
    setVelocity({velocity_.x + engineAcceleration_.x * seconds,
                 velocity_.y + engineAcceleration_.y * seconds});
}

void BodyShip::brakeInOrbit(const BodyOrbitable& parent, double seconds) {
    const double speed = velocitySize();
    if (speed <= parent.maxOrbitalSpeed) return;
    const double braking = speedChange(parent.maxOrbitalSpeed, parent.orbitalAcceleration, seconds);
    Vec2 braked = velocity_;
    braked.multiply(std::max(parent.maxOrbitalSpeed, speed - braking) / speed);
    setVelocity(braked);
}

void BodyShip::forgetDeparture() {
    deorbitAngle = NOT_A_NUMBER;
    deorbitAngleReached_ = false;
    deorbitImpulseGiven_ = false;
}

/// In a black hole or a wormhole the drag of space turns into a pull, and dust has no effect.
void BodyShip::applyDrag(const BodyOrbitable* parent, double factor) {
    const double seconds = factor / Settings::FRIM_TARGET_FPS;
    const double drag = MAX_ENGINE_VELOCITY / SPACE_DRAG_DECELERATION * seconds;
    Vec2 velocity = velocity_;
    if (parent && pullsStraightIn(*parent)) {
        G::plusVector(velocity, drag);
    } else {
        G::minusVector(velocity, drag);
        if (frictionSize_ > 0) G::minusVector(velocity, frictionSize_ * factor);
    }
    setVelocity(velocity);
    frictionSize_ = 0;
}

double BodyShip::velocityHeading() const {
    return G::headingOf(velocity_.x, velocity_.y);
}

/// Whatever absurd values a level holds, the ship keeps a velocity that is a number.
void BodyShip::setVelocity(Vec2 velocity) {
    if (std::isfinite(velocity.getLength())) velocity_ = velocity;
}

}  // namespace voidhop
