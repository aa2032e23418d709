#pragma once

#include "game/view/subcomponents/scene/BodySpriteBase.h"

namespace voidhop {

class BodyOrbitable;

/// Lets the ship's sprite ride in a body's turning skin layer while the model leaves it alone. It
/// keeps its place and heading on screen when it gets on and when it gets off.
class ShipCarrier {
public:
    ShipCarrier(const DisplayObject& body, Container& skinLayer)
        : body_(body), skinLayer_(skinLayer) {}

    /// Null while it carries none.
    BodySpriteBase* ship() const { return ship_.get(); }

    /// `depth` is the ship's index among the layer's children.
    void take(BodySpriteBase& ship, int depth);
    /// Puts the ship back on top of the layer it came from.
    void release();

private:
    const DisplayObject& body_;
    Container& skinLayer_;
    std::shared_ptr<BodySpriteBase> ship_;
    std::weak_ptr<DisplayObject> shipParent_;
};

/// Where a home planet's grip reaches out for the ship.
struct GripReach {
    double orbitRadius = 0;
    /// 1 on a planet that turns clockwise, else -1.
    int rotationDirection = -1;

    static GripReach of(const BodyOrbitable& home);

    /// `toShip` is the heading from the planet's centre, in the frame of the grip's layer.
    void place(DisplayObject& grip, double toShip) const;
};

}  // namespace voidhop
