#pragma once

#include "game/view/subcomponents/scene/TankStop.h"
#include "game/view/subcomponents/space/sprites/BodySprite.h"

/// The display list's sprites of the two bodies that take the ship in.
namespace voidhop {

/// Shows how full its tank is, if it has one, and carries the ship under a beam while it refuels.
class BodySpriteAsteroid : public BodySprite {
public:
    BodySpriteAsteroid() { handCursor = true; }

    void update(Body& body, bool updatesEnabled = true) override;
    bool tankShip(BodySpriteBase& ship, bool active) override;
    void releaseShip() override;

private:
    /// Null unless the skin shows one.
    Clip* tank() const;

    std::shared_ptr<Clip> tankBeam_;
    TankStop tankStop_{*this, *skinLayer_};
};

/// Reaches out with a grip, and holds the ship once it has docked.
class BodySpriteHome : public BodySprite {
public:
    BodySpriteHome();

    void redrawSprite(const Body& body, bool updatesEnabled = true) override;
    void alignToShip(BodySpriteBase& ship) override;
    void releaseShip() override;

protected:
    void drawSpeedBar(double, double, double) override {}

private:
    const std::shared_ptr<Clip> grip_;
    HomeBerth berth_{*this, *skinLayer_};
};

}  // namespace voidhop
