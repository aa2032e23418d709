/*
 * Adds a particle system to a layer and registers it with the canvas, which must already exist,
 * and undoes both at the end.
 */
#include "game/view/subcomponents/gpu/sprites/GpuParticles.h"

#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "game/view/subcomponents/gpu/TextureCache.h"

namespace voidhop {

GpuParticles::GpuParticles(std::string_view description, Container& layer)
    : system_(layer.add<gpu::ParticleSystem>(description,
                                             TextureCache::getTexture("particleTexture.png"))) {
    GpuCanvas::gpuCanvas->registerPS(system_);
}

GpuParticles::~GpuParticles() {
    // The canvas may be gone before the last owner.
    if (GpuCanvas::gpuCanvas) GpuCanvas::gpuCanvas->unregisterPS(system_);
    system_->removeFromParent();
}

}  // namespace voidhop
