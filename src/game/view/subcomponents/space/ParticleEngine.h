#pragma once

#include <memory>

#include "platform/core/Geometry.h"

namespace voidhop {

class Container;
class SpriteEmitter;
namespace gpu {
class ParticleSystem;
}

/// The exhaust behind the display list's ship, whatever draws it; this one draws nothing. Particles
/// are born while the scene allows it and the jets ask for it.
class ParticleEngine {
public:
    virtual ~ParticleEngine() = default;

    /// Removes every particle, and emits no more until the jets ask again.
    virtual void reset() { setEmitterRunning(false); }
    void setEmitterEnabled(bool enabled);
    void setEmitterRunning(bool running);
    /// In level coordinates.
    virtual void updateEmitterPosition(Point /*position*/) {}

protected:
    /// Told at every call of the two switches, changed or not.
    virtual void setEmitting(bool /*emitting*/) {}

private:
    bool emitterEnabled_ = false;
    bool emitterRunning_ = false;
};

/// Puffs on the display list.
class ParticleEngineSparkel : public ParticleEngine {
public:
    /// They lie above what `container` holds now.
    explicit ParticleEngineSparkel(Container& container);

    void reset() override;
    void updateEmitterPosition(Point position) override;

protected:
    void setEmitting(bool emitting) override;

private:
    const std::shared_ptr<SpriteEmitter> emitter_;
};

/// Drives a particle system of the GPU scene, once it has been given one.
class ParticleEngineGpu : public ParticleEngine {
public:
    std::shared_ptr<gpu::ParticleSystem> mParticleSystem;

    /// Also lets go of the system.
    void reset() override;
    void updateEmitterPosition(Point position) override;

protected:
    void setEmitting(bool emitting) override;
};

}  // namespace voidhop
