#pragma once

#include "game/view/subcomponents/gpu/sprites/GpuBodySprite.h"
#include "game/view/subcomponents/gpu/sprites/GpuParticles.h"

/// The two bodies that are alive with particles, on devices that can afford them.
namespace voidhop {

/// Particles stream in along the line on which the ship comes out, and burst out when it does.
class GpuBodySpriteWormhole : public GpuBodySprite {
public:
    GpuBodySpriteWormhole();

    void update(Body& body, bool updatesEnabled = true) override;
    void burst();

private:
    /// Its up is the exit heading.
    const std::shared_ptr<Container> particleLayer_ = add<Container>();
    std::optional<GpuParticles> mParticleIn_, mParticleOutBurst_;
    /// Seconds of burst left.
    double burstTimer_ = 0;
};

/// A corona behind the skin, and stars that circle in over it.
class GpuBodySpriteBlackhole : public GpuBodySprite {
public:
    GpuBodySpriteBlackhole();

    /// Also sets the body's skin, to one with painted stars where there are no particles.
    void update(Body& body, bool updatesEnabled = true) override;

private:
    std::optional<GpuParticles> mParticleCorona_, mParticleStars_;
};

}  // namespace voidhop
