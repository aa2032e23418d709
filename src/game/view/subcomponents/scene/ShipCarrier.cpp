#include "game/view/subcomponents/scene/ShipCarrier.h"

#include "game/model/bodies/BodyKinds.h"
#include "game/utils/GeometryUtils.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

// The grip's foot stands beyond the low orbit and ahead of the ship, and leans back to it.
constexpr double GRIP_BEYOND_ORBIT = 10;
constexpr double GRIP_LEAD = 25;  // pixels of arc
constexpr double GRIP_LEAN = toRadians(33.5);

Point turned(Point point, double angle) {
    return Matrix().rotated(angle).apply(point);
}

}  // namespace

// Neither goes by way of the stage: the model takes over the ship's place afterwards, and the
// camera must not leave its rounding in a flight.

void ShipCarrier::take(BodySpriteBase& ship, int depth) {
    ship_ = std::static_pointer_cast<BodySpriteBase>(ship.shared_from_this());
    shipParent_ = ship.parent()->weak_from_this();
    // No update will come to put out jets that were firing until now.
    ship.cutEngine();
    skinLayer_.addChildAt(ship_, depth);
    ship.setPosition(turned(ship.position() - body_.position(), -skinLayer_.rotation));
    ship.rotation -= skinLayer_.rotation;
}

void ShipCarrier::release() {
    if (const auto layer = std::static_pointer_cast<Container>(shipParent_.lock())) {
        layer->addChild(ship_);
    }
    ship_->setPosition(body_.position() + turned(ship_->position(), skinLayer_.rotation));
    ship_->rotation += skinLayer_.rotation;
    ship_.reset();
}

void HomeBerth::fit(const Body& home) {
    orbitRadius_ = dynamic_cast<const BodyOrbitable&>(home).lowOrbit;
    rotationDirection_ = home.rotationSpeed > 0 ? 1 : -1;
}

void HomeBerth::dock(BodySpriteBase& ship, DisplayObject& grip) {
    const double toShip =
        GeometryUtils::heading(home_.position(), ship.position()) - skinLayer_.rotation;
    const double radius = orbitRadius_ + GRIP_BEYOND_ORBIT;
    const double heading = toShip + GRIP_LEAD / radius * rotationDirection_;
    grip.scaleX = rotationDirection_;
    grip.setPosition(GeometryUtils::ahead({}, heading, radius));
    grip.rotation = heading + GRIP_LEAN * rotationDirection_;

    carrier_.take(ship, /*depth=*/0);
    ship.disableSpeedMeter();
}

void HomeBerth::release() {
    if (!carrier_.ship()) return;
    carrier_.ship()->disableSpeedMeter(false);
    carrier_.release();
}

}  // namespace voidhop
