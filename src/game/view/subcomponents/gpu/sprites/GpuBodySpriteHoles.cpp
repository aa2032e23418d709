/*
 * Sets up the particles of the two holes and keeps them in step with their bodies. Both
 * constructors stop early when particles are off, which leaves the optionals empty, and the later
 * methods allow for that. A wormhole's burst is started by a call and stopped by update when its
 * time is up.
 */
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteHoles.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/BodyKinds.h"
#include "game/view/subcomponents/scene/SceneTime.h"

namespace voidhop {
namespace {

constexpr double BURST_SECONDS = 0.3;

}  // namespace

GpuBodySpriteWormhole::GpuBodySpriteWormhole() : GpuBodySprite(Gauge::None) {
    if (!ConfigModel::SHOW_PARTICLES) return;

    auto& inflow = mParticleIn_.emplace("WormHoleInConfig", *particleLayer_).settings();
    // Starts 160 above the centre and heads down to it, as an angle of PI / 2 points down.
    inflow.emitter = {0, -160};
    inflow.emitterVariance = {130, 10};
    inflow.emitAngle.value = PI / 2;
    inflow.radialAcceleration.value = -150;
    inflow.maxParticles = 20;
    mParticleIn_->system().start();

    auto& burst = mParticleOutBurst_.emplace("WomrHoleOutBurstConfig", *particleLayer_).settings();
    // Straight up in the layer, which update turns to the exit heading.
    burst.emitAngle.value = -PI / 2;
    burst.lifespan.value = 0;
    burst.speed.value = 160;
    burst.maxParticles = 15;
}

void GpuBodySpriteWormhole::update(Body& body, bool updatesEnabled) {
    GpuBodySprite::update(body, updatesEnabled);
    const double exitAngle = dynamic_cast<const BodyOrbitableWormHole&>(body).exitAngle;
    particleLayer_->rotation = skinLayer_->rotation + toRadians(exitAngle);

    // Only burst sets the timer, and only where the system exists, so the access below needs no
    // check. A second burst during the first starts the countdown again.
    if (burstTimer_ > 0) {
        burstTimer_ -= SceneTime::timeElapsed;
        if (burstTimer_ <= 0) mParticleOutBurst_->system().stop();
    }
}

void GpuBodySpriteWormhole::burst() {
    if (!mParticleOutBurst_) return;
    mParticleOutBurst_->system().start();
    burstTimer_ = BURST_SECONDS;
}

GpuBodySpriteBlackhole::GpuBodySpriteBlackhole() : GpuBodySprite(Gauge::None) {
    if (!ConfigModel::SHOW_PARTICLES) return;

    auto& corona = mParticleCorona_.emplace("CoronaConfig", *this).settings();
    corona.speed.value = 60;
    corona.endSize.value = 120;
    corona.maxParticles = 10;
    mParticleCorona_->system().start();
    // New children go on top, so the corona has to be moved behind the skin; the stars below stay
    // in front.
    setChildIndex(mParticleCorona_->system(), 0);

    auto& stars = mParticleStars_.emplace("BlackHoleConfig", *this).settings();
    stars.maxParticles = 60;
    stars.minRadius = 30;
    stars.maxRadius.value = 120;
    mParticleStars_->system().start();
}

void GpuBodySpriteBlackhole::update(Body& body, bool updatesEnabled) {
    // Set before the base update, so that it already sees the right skin.
    body.skin = mParticleStars_ ? "cerna_dira_simple_nostars.png" : "cerna_dira_simple.png";
    GpuBodySprite::update(body, updatesEnabled);
}

}  // namespace voidhop
