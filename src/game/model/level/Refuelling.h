#pragma once

#include "game/model/bodies/BodyShip.h"

namespace voidhop {

struct TankShipSig;

/// The flow of fuel and oxygen from an asteroid's tanks, and the hold that keeps the ship there.
///
/// While it is held the ship doesn't fly. The scene carries its sprite round with the asteroid, and
/// writes the place back from within the signal that ends the hold.
class Refuelling {
public:
    explicit Refuelling(TankShipSig& tankShip) : tankShip_(tankShip) {}

    /// One step of an asteroid that is at that distance from the ship.
    void serve(const std::shared_ptr<BodyShip>& ship,
               const std::shared_ptr<BodyOrbitableAsteroid>& asteroid, double distance,
               double factor);

    bool holdsShip() const { return !holder_.expired(); }
    bool isHolder(const Body& body) const { return holder_.lock().get() == &body; }
    void release(const std::shared_ptr<BodyShip>& ship);

private:
    void hold(const std::shared_ptr<BodyShip>& ship,
              const std::shared_ptr<BodyOrbitableAsteroid>& asteroid);

    TankShipSig& tankShip_;
    std::weak_ptr<BodyOrbitableAsteroid> holder_;
};

}  // namespace voidhop
