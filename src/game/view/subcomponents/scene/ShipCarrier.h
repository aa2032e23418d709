#pragma once

#include "game/view/subcomponents/scene/BodySpriteBase.h"

namespace voidhop {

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

/// Where a home planet keeps the ship that has docked: under its grip.
class HomeBerth {
public:
    HomeBerth(const DisplayObject& home, Container& skinLayer)
        : home_(home), skinLayer_(skinLayer), carrier_(home, skinLayer) {}

    /// Takes the planet's low orbit and its sense of turn.
    void fit(const Body& home);
    /// Takes the ship in, and stands `grip`, a child of the skin layer, where it reaches the ship.
    void dock(BodySpriteBase& ship, DisplayObject& grip);
    /// Does nothing while it is empty.
    void release();

private:
    const DisplayObject& home_;
    const Container& skinLayer_;
    ShipCarrier carrier_;
    double orbitRadius_ = 0;
    /// 1 on a planet that turns clockwise, else -1.
    int rotationDirection_ = -1;
};

}  // namespace voidhop
