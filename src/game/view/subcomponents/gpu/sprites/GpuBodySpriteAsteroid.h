#pragma once

#include "game/view/subcomponents/gpu/GpuAtlas.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySprite.h"
#include "game/view/subcomponents/scene/TankStop.h"

namespace voidhop {

/// An asteroid, whose skin may show a tank that drains as the ship refuels. Also the sprite of
/// every kind of body that needs no more than a skin and rings.
class GpuBodySpriteAsteroid : public GpuBodySprite {
public:
    /// The fill levels in which a tank is rendered.
    static constexpr int TANK_PHASES = 25;

    void update(Body& body, bool updatesEnabled = true) override;
    bool tankShip(BodySpriteBase& ship, bool active) override;
    void releaseShip() override;

protected:
    Child makeSkin(const std::string& skinName) override;

private:
    void addBeam();

    /// Null unless the skin is a tank.
    std::shared_ptr<gpu::FrameClip> tankPhases_;
    /// Where the beam ends: at the tank, or else at the centre.
    Point tankPoint_;
    std::shared_ptr<GpuAtlas> tankBeam_;
    TankStop tankStop_{*this, *skinLayer_};
};

}  // namespace voidhop
