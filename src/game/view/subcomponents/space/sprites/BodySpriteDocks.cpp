/*
 * Handles the two bodies that take the ship in. The asteroid delegates the carrying to its
 * `TankStop`, whose `ship()` tells whether a refuelling is under way, and adds the beam and the
 * tank's level. The home body leaves the ship to its berth and plays the grip's movement
 * alongside.
 */
#include "game/view/subcomponents/space/sprites/BodySpriteDocks.h"

#include "game/model/bodies/Body.h"
#include "game/view/subcomponents/space/sprites/BodySpriteShip.h"
#include "platform/core/Numbers.h"
#include "platform/display/Clip.h"

namespace voidhop {

// Looked up afresh at each call, as the skin may have been replaced since.
Clip* BodySpriteAsteroid::tank() const {
    const auto* skinClip = dynamic_cast<const Clip*>(skinBitmap_.get());
    return skinClip && Tank::isSkin(skin_) ? skinClip->findChild<Clip>("tank") : nullptr;
}

void BodySpriteAsteroid::update(Body& body, bool updatesEnabled) {
    BodySprite::update(body, updatesEnabled);
    if (const Clip* vessel = tank()) {
        // The contents stay level however the asteroid turns.
        const double tilt = body.angle + vessel->rotation;
        Clip& contents = vessel->clip("tankmask");
        // With the asteroid at 0.5 and the vessel at 0.2 radians, the contents get -0.7, which
        // cancels both.
        contents.rotation = -tilt;
        contents.setPosition(Tank::maskPosition(tilt, Tank::fill(body)));
    }
    // The cast also gives null when no ship is held. A carried ship turns with the skin layer, so
    // its meter needs the sum of both rotations.
    if (auto* ship = dynamic_cast<BodySpriteShip*>(tankStop_.ship())) {
        ship->alignSpeedMeter(skinLayer_->rotation + ship->rotation);
    }
}

bool BodySpriteAsteroid::tankShip(BodySpriteBase& ship, bool active) {
    // A call that changes nothing gives false, and so does a start; only ending a refuelling gives
    // true.
    if (active == (tankStop_.ship() != nullptr)) return false;
    if (!active) {
        tankStop_.end(*tankBeam_);
        return true;
    }
    // Made at the first refuelling, in the colour for the skin of that moment, and reused
    // afterwards.
    if (!tankBeam_) {
        tankBeam_ = skinLayer_->add<Clip>(Tank::holdsFuel(skin_) ? "ray_purple" : "ray_blue");
    }
    tankStop_.begin(ship, *tankBeam_, tank() ? tank()->position() : Point{});
    // These clips reach out along their negative x axis.
    tankBeam_->rotation += PI;
    return false;
}

void BodySpriteAsteroid::releaseShip() {
    if (tankStop_.ship()) tankStop_.end(*tankBeam_);
}

BodySpriteHome::BodySpriteHome() : grip_(skinLayer_->add<Clip>("rameno")) {
    handCursor = true;
    // Without this stop at the last frame the clip would loop, and the grip would reach out again
    // and again.
    grip_->addFrameScript(grip_->totalFrames(), [grip = grip_.get()] { grip->stop(); });
}

void BodySpriteHome::redrawSprite(const Body& body, bool updatesEnabled) {
    BodySprite::redrawSprite(body, updatesEnabled);
    berth_.fit(body);
}

void BodySpriteHome::alignToShip(BodySpriteBase& ship) {
    berth_.dock(ship, *grip_);
    grip_->gotoAndPlay(1);
}

void BodySpriteHome::releaseShip() {
    berth_.release();
    grip_->gotoAndStop(1);
}

}  // namespace voidhop
