#include "game/model/level/Refuelling.h"

#include <algorithm>
#include <utility>

#include "game/Settings.h"
#include "game/signals/GameEventSignals.h"

namespace voidhop {
namespace {

constexpr double FUEL_FLOW = 30;    // units per second
constexpr double OXYGEN_FLOW = 20;  // seconds of it per second

/// Returns whether there was fuel to give and room for it.
bool pumpFuel(BodyOrbitableAsteroid& tank, BodyShip& ship, double seconds) {
    if (tank.bonusFuelRemains <= 0 || ship.fuel >= BodyShip::FUEL_TOTAL) return false;
    const double amount =
        std::min({BodyShip::FUEL_TOTAL - ship.fuel, FUEL_FLOW * seconds, tank.bonusFuelRemains});
    ship.fuel = std::min(BodyShip::FUEL_TOTAL, ship.fuel + amount);
    tank.bonusFuelRemains -= amount;
    return true;
}

/// The ship takes all there is, and its gauge grows to fit. Returns whether more is to come.
bool pumpOxygen(BodyOrbitableAsteroid& tank, BodyShip& ship, double seconds) {
    if (tank.bonusTime <= 0) return false;
    const double amount = std::min(OXYGEN_FLOW * seconds, tank.bonusTimeRemains);
    ship.oxygenLeft += amount;
    BodyShip::OXYGEN_TOTAL = std::max(ship.oxygenLeft, BodyShip::OXYGEN_TOTAL);
    tank.bonusTimeRemains -= amount;
    return tank.bonusTimeRemains > 0;
}

bool hasDrainedTank(const BodyOrbitableAsteroid& asteroid) {
    return (asteroid.bonusFuel > 0 && asteroid.bonusFuelRemains <= 0) ||
           (asteroid.bonusTime > 0 && asteroid.bonusTimeRemains <= 0);
}

}  // namespace

void Refuelling::serve(const std::shared_ptr<BodyShip>& ship,
                       const std::shared_ptr<BodyOrbitableAsteroid>& asteroid, double distance,
                       double factor) {
    if (!asteroid->touches(distance)) {
        // A travelling asteroid has left the ship behind.
        if (isHolder(*asteroid)) release(ship);
        return;
    }
    if (ship->getTargetBody()) {
        release(ship);
        return;
    }
    const double seconds = factor / Settings::FRIM_TARGET_FPS;
    if (pumpFuel(*asteroid, *ship, seconds)) hold(ship, asteroid);
    if (pumpOxygen(*asteroid, *ship, seconds)) hold(ship, asteroid);
    if (hasDrainedTank(*asteroid)) release(ship);
}

void Refuelling::hold(const std::shared_ptr<BodyShip>& ship,
                      const std::shared_ptr<BodyOrbitableAsteroid>& asteroid) {
    if (!holdsShip()) holder_ = asteroid;
    tankShip_.dispatch({ship, asteroid, true});
}

void Refuelling::release(const std::shared_ptr<BodyShip>& ship) {
    if (const auto holder = std::exchange(holder_, {}).lock()) {
        tankShip_.dispatch({ship, holder, false});
    }
}

}  // namespace voidhop
