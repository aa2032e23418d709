#pragma once

#include "game/view/subcomponents/gpu/GpuAtlas.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySprite.h"
#include "game/view/subcomponents/gpu/sprites/GpuParticles.h"
#include "game/view/subcomponents/scene/EngineSound.h"

namespace voidhop {

/// The player's ship: hull, flame, exhaust trail, engine sound, and a speed meter below it.
class GpuBodySpriteShip : public GpuBodySprite {
public:
    GpuBodySpriteShip();

    void update(Body& body, bool updatesEnabled = true) override;
    void updateSpeedIndicatorZoom(double zoomFactor) override;
    void cutEngine() override { setJetsActive(false); }
    void disableSpeedMeter(bool disable = true) override;

    void stopSound(bool silent = false) { engineSound_.stopSound(silent); }

private:
    void addJets();
    void addTrail(Container& particleLayer);
    void setJetsActive(bool active);
    void aimTrail();

    // The flame is animated or, on slow devices, one of two stills.
    std::shared_ptr<GpuAtlas> jetAnim_;
    std::shared_ptr<gpu::FrameClip> jetStills_;
    std::shared_ptr<Container> jets_;
    Connection afterBoost_;
    bool jetsActive_ = false;

    std::shared_ptr<GpuSpeedometer> speedMeter_;
    std::optional<GpuParticles> particles_;
    EngineSound engineSound_;
};

}  // namespace voidhop
