#pragma once

#include "game/view/subcomponents/scene/IBodySprite.h"
#include "platform/display/Container.h"

namespace voidhop {

/// What the body sprites of both scenes have in common: their layers, following the body, and the
/// placing of the speed indicator. Of a body with gravity only the skin layer turns, so that its
/// rings and its indicator stay upright; any other body turns as a whole.
class BodySpriteBase : public Container, public IBodySprite {
public:
    /// The body's place in the drawing order.
    int level = 0;

    void update(Body& body, bool updatesEnabled = true) override;
    void updateSpeedIndicatorZoom(double zoomFactor) override;
    /// A finger hits the whole of the gravity reach and nothing else, whatever is drawn.
    DisplayObject* hitTest(Point point, bool forTouch = false) override;

    // Docking and refuelling, which only home planets, asteroids and the ship take part in.

    /// Grips the ship.
    virtual void alignToShip(BodySpriteBase& /*ship*/) {}
    /// Begins or ends a refuelling. True when it has ended one: the ship is then back in its layer,
    /// wherever the asteroid has carried it.
    virtual bool tankShip(BodySpriteBase& /*ship*/, bool /*active*/) { return false; }
    /// Lets go of the ship if it holds it.
    virtual void releaseShip() {}
    /// Shows the jets off until the next update, whatever the body last said.
    virtual void cutEngine() {}
    virtual void disableSpeedMeter(bool /*disable*/ = true) {}

protected:
    BodySpriteBase();

    /// Whether the body names a skin other than the one shown.
    bool needsSkin(const Body& body) const;
    /// The picture takes the place of the former skin among the children of the skin layer.
    void setSkin(const std::string& skinName, const Child& picture);

    /// Folded, and clockwise from up. The sprite must be on the stage.
    double headingToScreenCenter() const;
    /// Puts `speedLabel_` beside the point at that heading and distance.
    void placeSpeedLabel(double heading, double distance, double zoomFactor);

    // The static layer holds the orbit layer under the skin layer, the dynamic one the indicator.
    const std::shared_ptr<Container> staticLayer_, orbitLayer_, skinLayer_;
    const std::shared_ptr<Container> dynamicLayer_, speedIndicatorLayer_;

    std::string skin_;
    Child skinBitmap_;
    Child speedLabel_;
    /// 0 for a body without gravity.
    double gravityReach_ = 0;
    double maxOrbitalSpeed_ = 0;

private:
    Point speedIndicatorPosition_;
    /// 1 when the label lies to the right of that point, -1 to the left.
    int speedIndicatorOrientation_ = 1;
};

}  // namespace voidhop
