/*
 * Builds the ship from hull, flame, meter and optional trail, and drives them from the model. Each
 * update passes on whether the jets fire, and setJetsActive switches sound, trail and flame
 * together, only when that changes. The trail lives in the canvas's particle layer and not in the
 * ship, so it has to be aimed anew on every update.
 */
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteShip.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/BodyShip.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "game/view/subcomponents/gpu/GpuSpeedometer.h"
#include "game/view/subcomponents/gpu/TextureCache.h"

namespace voidhop {
namespace {

/// From the ship's centre back to where its trail begins.
constexpr double EXHAUST_DISTANCE = 50;

}  // namespace

GpuBodySpriteShip::GpuBodySpriteShip() {
    skinLayer_->add<gpu::Image>(TextureCache::getTexture("ship.png"))->centerPivot();
    addJets();
    speedMeter_ = add<GpuSpeedometer>();
    // The canvas must have its particle layer before a ship is built.
    if (ConfigModel::SHOW_PARTICLES) addTrail(*GpuCanvas::particleLayer.lock());
}

void GpuBodySpriteShip::addJets() {
    jets_ = add<Container>();
    jets_->setPosition(JetSheet::POSITION);
    // Exactly one of jetAnim_ and jetStills_ is set, and setJetsActive relies on it.
    if (ConfigModel::SHOW_ANIMATIONS) {
        jetAnim_ =
            jets_->add<GpuAtlas>(TextureCache::getTexture(JetSheet::IMAGE), JetSheet::FRAME_WIDTH,
                                 JetSheet::FRAME_HEIGHT, JetSheet::FPS);
        JetSheet::addAnimationsTo(*jetAnim_);
        jetAnim_->playAnimation("idle");
    } else {
        jetStills_ =
            jets_->add<gpu::FrameClip>(std::vector{TextureCache::getTexture("jets_idle.png"),
                                                   TextureCache::getTexture("jets_burst.png")},
                                       JetSheet::FPS);
    }
}

void GpuBodySpriteShip::addTrail(Container& particleLayer) {
    gpu::ParticleSettings& trail = particles_.emplace("JetConfig", particleLayer).settings();
    trail.endColorVariance = {};
    trail.maxParticles = 30;
    trail.lifespan.value = 0.1;
    trail.speed.value = 180;
    trail.startSize.value = 60;
}

void GpuBodySpriteShip::update(Body& body, bool updatesEnabled) {
    GpuBodySprite::update(body, updatesEnabled);
    const auto& ship = dynamic_cast<const BodyShip&>(body);
    setJetsActive(ship.jetsFiring());
    // Without fuel the whole flame is hidden, the idle one too.
    jets_->visible = ship.fuel > 0;
    if (jetAnim_) jetAnim_->update();
    speedMeter_->update(SpeedBars::ofShip(ship.velocitySize()), /*labelVisible=*/false);
    alignSpeedMeter(*speedMeter_, rotation);
    if (particles_) aimTrail();
}

void GpuBodySpriteShip::aimTrail() {
    // The negative distance puts the emitter behind the ship: at (100, 100) with rotation 0,
    // heading up, it is at (100, 150) and emits downwards.
    particles_->settings().emitter = GeometryUtils::ahead(position(), rotation, -EXHAUST_DISTANCE);
    // A particle's angle counts from the right and the ship's from up: this is straight back.
    particles_->settings().emitAngle.value = rotation + PI / 2;
}

void GpuBodySpriteShip::setJetsActive(bool active) {
    // Called on every update, so without this the sound and the flame would start afresh each
    // time. After cutEngine, the next update switches the jets on again if the ship still fires.
    if (active == jetsActive_) return;
    jetsActive_ = active;
    active ? engineSound_.startSound() : engineSound_.stopSound();
    if (particles_) active ? particles_->system().start() : particles_->system().stop();

    if (jetStills_) {
        // The order of the stills in addJets: 0 is idle, 1 is the burst.
        jetStills_->setCurrentFrame(active ? 1 : 0);
    } else {
        // Takes the place of the connection kept from the last switch.
        afterBoost_ = JetSheet::play(*jetAnim_, active);
    }
}

void GpuBodySpriteShip::updateSpeedIndicatorZoom(double zoomFactor) {
    speedMeter_->setScale(zoomFactor);
}

void GpuBodySpriteShip::disableSpeedMeter(bool disable) {
    // Only hides the meter; update goes on feeding it.
    speedMeter_->visible = !disable;
}

}  // namespace voidhop
