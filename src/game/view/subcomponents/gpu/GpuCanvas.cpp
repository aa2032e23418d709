/*
 * Governs the life of the GPU scene and of the particle systems that move in it. One scene serves
 * level after level: init builds it if need be and starts it, kill stops and disposes of it, and
 * shutDown also destroys it. The scene makes the canvas through the factory it is given, and the
 * canvas then announces itself in `gpuCanvas`.
 */
#include "game/view/subcomponents/gpu/GpuCanvas.h"

#include "game/model/ConfigModel.h"
#include "platform/app/Device.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/gpu/Scene.h"
#include "support/logging/Logger.h"

namespace voidhop {

std::unique_ptr<gpu::Scene> GpuCanvas::scene_;

void GpuCanvas::init(Stage& stage) {
    try {
        if (!scene_) {
            scene_ = std::make_unique<gpu::Scene>(stage, std::make_shared<GpuCanvas>);
            scene_->multitouch = true;
            scene_->antiAliasing = ConfigModel::GPU_AA;
        }
        scene_->initialize();
        scene_->start();
        ENABLED = true;
    } catch (const std::exception&) {
        ENABLED = false;
        // Null here means that the constructor threw; otherwise the scene exists and failed later,
        // and the next init tries it again.
        if (!scene_) Logger::info("Gpu stage not built");
        Logger::info("Gpu acceleration DISABLED");
    }
}

bool GpuCanvas::running() {
    const gpu::Scene* scene = gpu::Scene::current();
    return gpuCanvas && scene && scene->isStarted();
}

void GpuCanvas::kill() {
    if (!scene_) return;
    // Cleared before the scene is taken down, so that nobody reaches a dying canvas through it and
    // `running` is false at once.
    gpuCanvas = nullptr;
    scene_->stop();
    scene_->dispose();
    // The frame loop keeps freed memory for the next frame; a level's worth is not wanted again.
    Device::releaseMemory();
}

void GpuCanvas::shutDown() {
    kill();
    scene_.reset();
}

void GpuCanvas::resize(double width, double height) {
    if (gpu::Scene* scene = gpu::Scene::current()) scene->viewport = {0, 0, width, height};
}

GpuCanvas::GpuCanvas() : view(add<Container>()) {
    gpuCanvas = this;
}

GpuCanvas::~GpuCanvas() {
    // By now a newer canvas may have announced itself, and its pointer must stay.
    if (gpuCanvas == this) gpuCanvas = nullptr;
}

void GpuCanvas::registerPS(const std::shared_ptr<gpu::ParticleSystem>& system) {
    particleSystems_.push_back(system);
    // While paused, a system is just remembered; setParticlesPaused(false) sets it moving later.
    if (!particlesPaused_) scene_->animate(system);
}

void GpuCanvas::unregisterPS(const std::shared_ptr<gpu::ParticleSystem>& system) {
    std::erase(particleSystems_, system);
    scene_->stopAnimating(*system);
}

void GpuCanvas::setParticlesPaused(bool paused) {
    // Repeating the same state must not hand the scene systems that it already animates.
    if (paused == particlesPaused_) return;
    particlesPaused_ = paused;
    for (const auto& system : particleSystems_) {
        paused ? scene_->stopAnimating(*system) : scene_->animate(system);
    }
}

}  // namespace voidhop
