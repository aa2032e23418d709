#pragma once

#include <optional>

#include "game/model/bodies/BodyKinds.h"
#include "game/utils/Vec2.h"
#include "platform/core/Numbers.h"

namespace voidhop {

/// The player's ship, and the rules by which it flies. In each step the other bodies act on it
/// (`applyGravity`, `applyComet`, `applyField`), and then it steers and moves (`updateMotion`).
///
/// Every level is tuned to these sums and to their order, however odd a rule may look.
class BodyShip : public Body {
public:
    static constexpr std::string_view BEHAVIOUR = "ship";

    /// The settings of the level in play.
    static inline double MAX_ENGINE_VELOCITY = 6;         // pixels per frame
    static inline double ENGINE_ACCELERATION = 0.6;       // seconds to reach that speed
    static inline double SPACE_DRAG_DECELERATION = 0.04;  // seconds to stop from it
    static inline double FUEL_TOTAL = 100;
    static inline double FUEL_INIT_PERCENT = 100;
    static inline double FUEL_BURN_RATE = 1;  // units per second
    static inline double OXYGEN_TOTAL = 100;  // seconds

    static constexpr double IDLE_ROTATION_SPEED = 0.002;  // radians per frame

    BodyShip();
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    const FieldTable<Body>& fields() const override;

    /// The body that the player holds a finger on, or none.
    void setTarget(const std::shared_ptr<Body>& body);
    std::shared_ptr<Body> getTargetBody() const { return targetBody_.lock(); }

    /// Lets the body catch and steer the ship. Returns the distance between them.
    double applyGravity(const std::shared_ptr<BodyOrbitable>& body, double factor);

    /// Lets the tail drag the ship. Returns the distance to the head.
    double applyComet(const BodyComet& comet, double factor);

    /// True when the dust will slow the ship in this step.
    bool applyField(const BodyDustField& field);

    /// An asteroid has caught the ship in this step that did not hold it in the last.
    bool justEnteredNewOrbit() const;

    void updateMotion(double factor);

    /// Sends the ship off with its engine cut.
    void setDirection(double heading, double speed);
    void setIgnoredBody(const std::shared_ptr<BodyOrbitable>& body) { ignoredBody = body; }

    /// Stops orbiting and steering for a body that has left the level.
    void forget(const Body& body);

    /// The body that holds the ship in this step, or else the one that did in the last.
    std::shared_ptr<BodyOrbitable> getOrbitalParent() const;
    bool hasOrbitalParent() const { return getOrbitalParent() != nullptr; }
    bool hasReachedDeorbitAngle() const;

    bool jetsFiring() const { return jetsFiring_; }
    void setJetsFiring(bool firing);

    /// Pixels per frame.
    double velocitySize() const { return velocity_.getLength(); }

    double deorbitAngle = NOT_A_NUMBER;  // the heading on which to leave the orbit, once known
    double fuel = 100;
    double oxygenLeft = 100;                    // seconds
    Point prevTangentPoint;                     // where its course meets the orbit it steers for
    double prevParentShipAngle = NOT_A_NUMBER;  // the heading from its orbital parent to it
    std::weak_ptr<BodyOrbitable> ignoredBody;   // has no hold until the ship has left its reach
    bool movementProhibited = false;            // stuck in a white hole for this step

private:
    struct Course {
        double heading;
        double speed;
    };

    std::optional<Course> courseAround(const std::shared_ptr<BodyOrbitable>& body, double distance,
                                       double factor);
    Course orbitCourse(const BodyOrbitable& body, double distance, double factor) const;
    Course stallIn(const BodyOrbitable& whiteHole, double distance, double speed);
    Course bounceOff(const BodyOrbitableWhiteHole& whiteHole, double distance, double speed) const;

    void rideAlong(const BodyOrbitable& parent);
    bool waitsToLeave(const BodyOrbitable& parent, const Body& target);
    double turnTowards(const Body& body, double factor);
    void fireEngine(const BodyOrbitable* parent);
    void cutEngine();
    void thrust(const BodyOrbitable* parent, double seconds);
    void brakeInOrbit(const BodyOrbitable& parent, double seconds);
    void forgetDeparture();
    void applyDrag(const BodyOrbitable* parent, double factor);

    double velocityHeading() const;
    void setVelocity(Vec2 velocity);

    Vec2 velocity_;            // pixels per frame
    Vec2 engineAcceleration_;  // pixels per frame, each second; zero while the engine is off
    bool deorbitImpulseGiven_ = false;
    bool deorbitAngleReached_ = false;
    std::weak_ptr<Body> targetBody_;
    std::weak_ptr<BodyOrbitable> orbitalParent_;
    std::weak_ptr<BodyOrbitable> prevOrbitalParent_;
    bool inCometTail_ = false;
    double frictionSize_ = 0;
    bool jetsFiring_ = false;
};

}  // namespace voidhop
