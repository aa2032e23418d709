#pragma once

#include "game/resources/SoundLoop.h"
#include "game/view/subcomponents/scene/ShipCarrier.h"

namespace voidhop {

/// The tank that an asteroid's skin shows. Such a skin is a clip with a child `tank`, whose child
/// `tankmask` uncovers the contents.
struct Tank {
    static bool holdsFuel(std::string_view skin) { return skin.starts_with("fuel_"); }
    static bool isSkin(std::string_view skin) { return holdsFuel(skin) || skin.starts_with("o2_"); }

    /// How much of the supply that its skin shows the body has left, from 0 to 1.
    static double fill(const Body& body);
    /// Where the mask goes, in the frame of a tank turned by `angle`, so that it moves plumb.
    static Point maskPosition(double angle, double fill);
};

/// A refuelling as it is seen and heard: the ship rides on the asteroid, a beam joins it to the
/// tank, and the pump runs, at the latest until the asteroid's sprite goes.
class TankStop {
public:
    TankStop(const DisplayObject& asteroid, Container& skinLayer) : carrier_(asteroid, skinLayer) {}

    /// Null unless a refuelling is in progress.
    BodySpriteBase* ship() const { return carrier_.ship(); }

    /// `beam` is a child of the skin layer; its x axis is laid from the ship to the point `tank`.
    void begin(BodySpriteBase& ship, DisplayObject& beam, Point tank);
    void end(DisplayObject& beam);

private:
    ShipCarrier carrier_;
    SoundLoop pump_{"snd_pumping_fuel_oxygen"};
};

}  // namespace voidhop
