#pragma once

#include "game/model/bodies/Body.h"

/// Every kind of body but the ship. What each does to the ship is in `BodyShip` and `LevelRun`.
namespace voidhop {

/// A body with gravity.
class BodyOrbitable : public Body {
public:
    void applySettings(const Json& settings) override;
    double getIdealOrbitRadius() const override { return isHole() ? 0 : middleOrbit(); }
    const FieldTable<Body>& fields() const override;

    /// Black, white or worm.
    bool isHole() const;
    double middleOrbit() const { return (lowOrbit + gravityReach) / 2; }

    /// Whether a ship at this distance is close enough to dock, refuel or be swallowed.
    bool touches(double distance) const { return distance < lowOrbit + CONTACT_MARGIN; }

    double gravityReach = 0;
    double lowOrbit = 0;
    double maxOrbitalSpeed = 0;      // pixels per frame
    double orbitalAcceleration = 0;  // seconds to reach that speed

protected:
    using Body::Body;

private:
    static constexpr double CONTACT_MARGIN = 5;  // pixels
};

/// A rock whose orbit is a checkpoint. It may carry tanks, which any change of settings refills.
class BodyOrbitableAsteroid : public BodyOrbitable {
public:
    static constexpr std::string_view BEHAVIOUR = "asteroid";

    BodyOrbitableAsteroid() : BodyOrbitable(BodyKind::ASTEROID, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    void applySettings(const Json& settings) override;
    const FieldTable<Body>& fields() const override;

    double bonusFuel = 0;
    double bonusTime = 0;  // seconds of oxygen
    double bonusFuelRemains = 0;
    double bonusTimeRemains = 0;
};

/// Docking here completes the level.
class BodyOrbitableHome : public BodyOrbitable {
public:
    static constexpr std::string_view BEHAVIOUR = "home";

    BodyOrbitableHome() : BodyOrbitable(BodyKind::HOME, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
};

/// Pulls the ship straight in, and ends the level.
class BodyOrbitableBlackHole : public BodyOrbitable {
public:
    static constexpr std::string_view BEHAVIOUR = "blackhole";

    BodyOrbitableBlackHole() : BodyOrbitable(BodyKind::BLACK_HOLE, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
};

/// Throws out a ship that is not steering anywhere.
class BodyOrbitableWhiteHole : public BodyOrbitable {
public:
    static constexpr std::string_view BEHAVIOUR = "whitehole";

    BodyOrbitableWhiteHole() : BodyOrbitable(BodyKind::WHITE_HOLE, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    const FieldTable<Body>& fields() const override;

    double bounceAngle = 80;  // degrees clockwise from straight out
};

/// Sends the ship out of the wormhole whose `id` is this one's `target`.
class BodyOrbitableWormHole : public BodyOrbitable {
public:
    static constexpr std::string_view BEHAVIOUR = "wormhole";

    BodyOrbitableWormHole() : BodyOrbitable(BodyKind::WORMHOLE, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    const FieldTable<Body>& fields() const override;

    std::string id = "1";
    std::string target = "1";
    double exitAngle = 0;  // degrees clockwise from its own angle
};

/// A star that ends the level when its countdown runs out.
class BodyOrbitableHypernova : public BodyOrbitable {
public:
    static constexpr std::string_view BEHAVIOUR = "hypernova";

    BodyOrbitableHypernova() : BodyOrbitable(BodyKind::HYPERNOVA, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    void update(double factor) override;
    const FieldTable<Body>& fields() const override;

    double countdown = 0;  // seconds
};

/// Faces along its path. The tail behind it drags the ship along; the head destroys it.
class BodyComet : public Body {
public:
    static constexpr std::string_view BEHAVIOUR = "comet";

    BodyComet() : Body(BodyKind::COMET, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    void update(double factor) override;
    const FieldTable<Body>& fields() const override;

    bool tailContains(Point point) const;

    double width = 100;
    double height = 100;
    double headSize = 30;
    double tailDragAcceleration = 0.08;  // pixels per frame, each frame
    double tailCaptureVelocity = 5;      // a ship this fast is no longer turned
};

/// A turned rectangle of dust that slows a ship in free flight.
class BodyDustField : public Body {
public:
    static constexpr std::string_view BEHAVIOUR = "dustfield";

    BodyDustField() : Body(BodyKind::DUST_FIELD, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
    void update(double factor) override;
    const FieldTable<Body>& fields() const override;

    bool contains(Point point) const;

    double width = 100;
    double height = 100;
    double friction = 1;     // pixels per frame, each frame
    double mainContent = 1;  // which cloud is drawn, counted from 1
    double additionalContent = 1;
};

/// Decoration.
class BodyJunk : public Body {
public:
    static constexpr std::string_view BEHAVIOUR = "junk";

    BodyJunk() : Body(BodyKind::JUNK, BEHAVIOUR) {}
    std::shared_ptr<Body> clone() const override { return copyOf(*this); }
};

}  // namespace voidhop
