/*
 * Builds the ship from a hull image, a jet animation and a speed meter, and brings them in line
 * with the `BodyShip` at each `update`. Whether the jets are active is held in one flag, which
 * drives the animation, the engine sound and the exhaust emitter alike.
 */
#include "game/view/subcomponents/space/sprites/BodySpriteShip.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/BodyShip.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/scene/SceneImages.h"
#include "game/view/subcomponents/scene/ShipParts.h"
#include "game/view/subcomponents/scene/SpaceAtlasAnim.h"
#include "game/view/subcomponents/space/ParticleEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace voidhop {
namespace {

/// From the ship's centre back to where its trail begins.
constexpr double EXHAUST_DISTANCE = 40;

}  // namespace

BodySpriteShip::BodySpriteShip() {
    handCursor = true;
    const auto hull = skinLayer_->add<Bitmap>(sceneImage("ship.png"));
    hull->setPosition(-hull->localBounds().center());

    jetAnim_ = add<SpaceAtlasAnim>(JetSheet::IMAGE, JetSheet::FRAME_WIDTH, JetSheet::FRAME_HEIGHT,
                                   JetSheet::FPS);
    jetAnim_->setPosition(JetSheet::POSITION);
    JetSheet::addAnimationsTo(*jetAnim_);
    jetAnim_->playAnimation("idle");

    speedMeter_ = add<Clip>("speedometer_text");
    showSpeed(*speedMeter_, {});
    alignSpeedMeter(0);
    // Named in full, since a virtual call in a constructor would not reach an overriding class
    // anyway.
    BodySpriteShip::disableSpeedMeter(false);
}

void BodySpriteShip::update(Body& body, bool updatesEnabled) {
    BodySprite::update(body, updatesEnabled);
    const auto& ship = dynamic_cast<const BodyShip&>(body);
    jetAnim_->visible = ship.fuel > 0;
    setJetsActive(ship.jetsFiring());
    showSpeed(*speedMeter_, SpeedBars::ofShip(ship.velocitySize()));
    // Counts the ship's own rotation only; an asteroid that carries the ship aligns the meter
    // again with its skin layer's turn added.
    alignSpeedMeter(rotation);
}

void BodySpriteShip::setJetsActive(bool active) {
    // Called at each update, so without this check the animation and the sound would start over
    // every time.
    if (active == jetsActive_) return;
    jetsActive_ = active;
    afterBoost_ = JetSheet::play(*jetAnim_, jetsActive_);
    jetsActive_ ? engineSound_.startSound() : engineSound_.stopSound();
}

void BodySpriteShip::updateSpeedIndicatorZoom(double zoomFactor) {
    speedMeter_->setScale(zoomFactor);
}

void BodySpriteShip::disableSpeedMeter(bool disable) {
    speedMeter_->visible = !disable && ConfigModel::PLATFORM != "android";
}

void BodySpriteShip::alignSpeedMeter(double totalRotation) {
    // The qualifier picks the function of the namespace; without it the name would find this
    // method, which takes one argument.
    voidhop::alignSpeedMeter(*speedMeter_, totalRotation);
}

void BodySpriteShip::updateEmitter(ParticleEngine& engine) const {
    // The negative distance lies behind the ship, against its heading.
    engine.updateEmitterPosition(GeometryUtils::ahead(position(), rotation, -EXHAUST_DISTANCE));
    engine.setEmitterRunning(jetsActive_);
}

}  // namespace voidhop
