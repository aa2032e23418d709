#pragma once

#include "game/view/subcomponents/gpu/GpuAtlas.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySprite.h"
#include "game/view/subcomponents/scene/ShipCarrier.h"

namespace voidhop {

/// The home planet, whose grip swings out for the docking ship and holds it.
class GpuBodySpriteHome : public GpuBodySprite {
public:
    GpuBodySpriteHome();

    void update(Body& body, bool updatesEnabled = true) override;
    void redrawSprite(const Body& body, bool updatesEnabled = true) override;
    void alignToShip(BodySpriteBase& ship) override;
    void releaseShip() override;

private:
    const std::shared_ptr<GpuAtlas> grip_;
    HomeBerth berth_{*this, *skinLayer_};
};

}  // namespace voidhop
