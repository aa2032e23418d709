/*
 * Turns speeds into bar lengths for the speed meters, and places the ship's meter against its
 * rotation; it keeps no state.
 */
#include "game/view/subcomponents/scene/ShipParts.h"

#include <algorithm>

#include "game/model/bodies/BodyShip.h"
#include "platform/display/DisplayObject.h"

namespace voidhop {
namespace {

/// The speed that fills a meter, in pixels per frame.
constexpr double TOP_SPEED = 20;
constexpr double ENGINE_SHARE = 1.0 / 3;
constexpr double METER_DISTANCE = 60;

}  // namespace

SpeedBars SpeedBars::ofShip(double speed) {
    const double engineSpeed = BodyShip::MAX_ENGINE_VELOCITY;
    const double green = std::min(1.0, speed / engineSpeed) * ENGINE_SHARE;
    if (speed <= engineSpeed) return {green, green};
    if (speed >= TOP_SPEED) return {green, 1};
    // Halfway between engine speed and 20, surplus is 0.5 and orange reaches 1/3 + 0.5 * 2/3 =
    // 2/3, while green stays at its full third.
    const double surplus = (speed - engineSpeed) / (TOP_SPEED - engineSpeed);
    return {green, ENGINE_SHARE + surplus * (1 - ENGINE_SHARE)};
}

SpeedBars SpeedBars::ofOrbit(double maxOrbitalSpeed) {
    return {0, std::min(1.0, maxOrbitalSpeed / TOP_SPEED)};
}

// Works in the ship's own frame: at rotation 0 the meter lies at (0, 60), at a quarter turn at
// (60, 0), which the ship's turn carries back to below it.
void alignSpeedMeter(DisplayObject& meter, double shipRotation) {
    meter.rotation = -shipRotation;
    meter.x = roundHalfUp(std::sin(shipRotation) * METER_DISTANCE);
    meter.y = roundHalfUp(std::cos(shipRotation) * METER_DISTANCE);
}

}  // namespace voidhop
