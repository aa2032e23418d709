#pragma once

#include "platform/gpu/Nodes.h"

namespace voidhop {

namespace gpu {
class ParticleSystem;
class Scene;
}  // namespace gpu

/// The root of the GPU scene, and the game's handle on it. The map starts a canvas for each level
/// it launches and the play scene kills it, so nothing of one level's pictures reaches the next.
class GpuCanvas : public gpu::Sprite {
public:
    /// Null until the scene has built its root, some frames after `init`, and again after `kill`.
    static inline GpuCanvas* gpuCanvas = nullptr;
    /// GPU rendering came up.
    static inline bool ENABLED = false;
    /// Where the ship leaves its trail, in level coordinates.
    static inline std::weak_ptr<Container> particleLayer;

    /// Starts the GPU scene; ask `running` every frame to learn when it is ready.
    static void init(Stage& stage);
    static bool running();
    /// Drops the root with everything in it and stops the scene until the next `init`.
    static void kill();
    /// Also lets go of the stage, for the end of the program.
    static void shutDown();
    static void resize(double width, double height);

    GpuCanvas();
    ~GpuCanvas() override;

    /// Holds the play scene's layers.
    const std::shared_ptr<Container> view;

    /// A registered system moves unless the particles are paused.
    void registerPS(const std::shared_ptr<gpu::ParticleSystem>& system);
    void unregisterPS(const std::shared_ptr<gpu::ParticleSystem>& system);
    void setParticlesPaused(bool paused = true);

private:
    static std::unique_ptr<gpu::Scene> scene_;

    std::vector<std::shared_ptr<gpu::ParticleSystem>> particleSystems_;
    bool particlesPaused_ = false;
};

}  // namespace voidhop
