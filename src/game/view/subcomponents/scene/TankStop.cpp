/*
 * Works out how full an asteroid's tank looks and where its mask lies, and runs the show of a
 * refuelling. Beginning starts the pump, hands the ship to the carrier and lays the beam; ending
 * undoes all three.
 */
#include "game/view/subcomponents/scene/TankStop.h"

#include <algorithm>

#include "game/model/bodies/BodyKinds.h"

namespace voidhop {
namespace {

// From a tank's centre straight down to its wall.
constexpr double UPRIGHT_HALF_HEIGHT = 35;
constexpr double LYING_HALF_HEIGHT = 50;

/// As the beams are drawn.
constexpr double BEAM_LENGTH = 175;
constexpr double PUMP_FADE_SECONDS = 2;

}  // namespace

double Tank::fill(const Body& body) {
    const auto* asteroid = dynamic_cast<const BodyOrbitableAsteroid*>(&body);
    if (!asteroid) return 0;
    const double share = holdsFuel(body.skin) ? asteroid->bonusFuelRemains / asteroid->bonusFuel
                                              : asteroid->bonusTimeRemains / asteroid->bonusTime;
    // A body whose full supply is 0 gives 0 / 0, which counts as empty.
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

Point Tank::maskPosition(double angle, double fill) {
    const double halfHeight =
        std::lerp(UPRIGHT_HALF_HEIGHT, LYING_HALF_HEIGHT, std::abs(std::sin(angle)));
    // The vector points straight down on screen as seen from the turned tank. Upright, the mask
    // goes from y = 35 when empty through 0 at half to -35 when full.
    return Point{std::sin(angle), std::cos(angle)} * (halfHeight * (1 - 2 * fill));
}

void TankStop::begin(BodySpriteBase& ship, DisplayObject& beam, Point tank) {
    pump_.play(1, PUMP_FADE_SECONDS);
    // Comes before the beam is laid, because it converts the ship's position into the layer's
    // coordinates, which the beam uses too.
    carrier_.take(ship, beam.parent()->childIndex(beam));

    const Point toTank = tank - ship.position();
    beam.setPosition(ship.position());
    beam.rotation = std::atan2(toTank.y, toTank.x);
    beam.setScale(toTank.length() / BEAM_LENGTH);
    beam.visible = true;
}

void TankStop::end(DisplayObject& beam) {
    pump_.stop(PUMP_FADE_SECONDS);
    beam.visible = false;
    carrier_.release();
}

}  // namespace voidhop
