#pragma once

#include "platform/gpu/ParticleSystem.h"

namespace voidhop {

/// A particle system that is on the canvas's clock, and in the scene, for as long as its owner
/// lives.
class GpuParticles {
public:
    /// Goes on top of the layer, not yet emitting.
    GpuParticles(std::string_view description, Container& layer);
    GpuParticles(const GpuParticles&) = delete;
    GpuParticles& operator=(const GpuParticles&) = delete;
    ~GpuParticles();

    gpu::ParticleSystem& system() const { return *system_; }
    gpu::ParticleSettings& settings() const { return system_->settings; }

private:
    const std::shared_ptr<gpu::ParticleSystem> system_;
};

}  // namespace voidhop
