/*
 * Joins two switches, the scene's permission and the jets' request, into one order to emit, which
 * each subclass passes to its own particle source. The display-list engine owns an emitter from
 * construction on; the GPU engine acts only while it holds a system.
 */
#include "game/view/subcomponents/space/ParticleEngine.h"

#include "platform/display/Container.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/particles/SpriteEmitter.h"

namespace voidhop {
namespace {

SpriteEmitter::Settings exhaust() {
    return {.radius = 5,
            .burstsPerSecond = 15,
            .particlesPerBurst = 4,
            .lifeSeconds = {5, 0.5},
            .startScale = {0, 0.4},
            .scaleKeys = {{0.6, 1.8}, {10, 10}},
            .ownColor = 0x999999,
            .darkestStartTint = 0xFFFF99,
            .lightestStartTint = 0xFFFFFF,
            .endTint = {0xFF00CC, 0.5},
            .startAlpha = {0.16, 0.1},
            .fadeOut = ease::cubicOut};
}

}  // namespace

void ParticleEngine::setEmitterEnabled(bool enabled) {
    emitterEnabled_ = enabled;
    // Both switches must be on, and either setter recomputes the result, so they may be called in
    // any order.
    setEmitting(emitterEnabled_ && emitterRunning_);
}

void ParticleEngine::setEmitterRunning(bool running) {
    emitterRunning_ = running;
    setEmitting(emitterEnabled_ && emitterRunning_);
}

ParticleEngineSparkel::ParticleEngineSparkel(Container& container)
    : emitter_(container.add<SpriteEmitter>(exhaust())) {}

void ParticleEngineSparkel::reset() {
    // Switches off only the jets' request. The scene's permission stays, so the next
    // setEmitterRunning(true) can emit again.
    ParticleEngine::reset();
    emitter_->removeParticles();
}

void ParticleEngineSparkel::updateEmitterPosition(Point position) {
    emitter_->source = position;
}

void ParticleEngineSparkel::setEmitting(bool emitting) {
    emitting ? emitter_->start() : emitter_->stop();
}

void ParticleEngineGpu::reset() {
    // Has to come before the handle is dropped: it stops the system through setEmitting, which
    // does nothing without one.
    ParticleEngine::reset();
    mParticleSystem.reset();
}

void ParticleEngineGpu::updateEmitterPosition(Point position) {
    // Without a system the position is dropped, not stored for one that is given later.
    if (mParticleSystem) mParticleSystem->settings.emitter = position;
}

void ParticleEngineGpu::setEmitting(bool emitting) {
    if (mParticleSystem) emitting ? mParticleSystem->start() : mParticleSystem->stop();
}

}  // namespace voidhop
