/*
 * Picks the sprite class for a body and does the work those classes share. An update notes the
 * gravity reach and hands over to the base class; a redraw replaces the skin when needed and adds
 * the rings and the gauge once. Showing the speed then switches the rings to their active look and
 * puts the gauge beyond the reach noted earlier.
 */
#include "game/view/subcomponents/gpu/sprites/GpuBodySprite.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/BodyShip.h"
#include "game/view/subcomponents/gpu/GpuSpeedometer.h"
#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteAsteroid.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteDustfield.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteHoles.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteHome.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteShip.h"
#include "game/view/subcomponents/gpu/sprites/OrbitRings.h"

namespace voidhop {
namespace {

constexpr int SKIN_TILE_SIZE = 64;
/// From the gravity reach out to the gauge.
constexpr double GAUGE_DISTANCE = 40;

}  // namespace

std::shared_ptr<GpuBodySprite> GpuBodySprite::createBodySprite(std::string_view behaviour) {
    using std::make_shared;
    if (behaviour == BodyShip::BEHAVIOUR) return make_shared<GpuBodySpriteShip>();
    if (behaviour == BodyDustField::BEHAVIOUR) return make_shared<GpuBodySpriteDustfield>();
    if (behaviour == BodyJunk::BEHAVIOUR) return make_shared<GpuBodySpriteJunk>();
    if (behaviour == BodyOrbitableHome::BEHAVIOUR) return make_shared<GpuBodySpriteHome>();
    if (behaviour == BodyOrbitableWormHole::BEHAVIOUR) return make_shared<GpuBodySpriteWormhole>();
    if (behaviour == BodyOrbitableBlackHole::BEHAVIOUR)
        return make_shared<GpuBodySpriteBlackhole>();
    // A word that matches none of the above also ends here, so the result is never null.
    return make_shared<GpuBodySpriteAsteroid>();
}

void GpuBodySprite::update(Body& body, bool updatesEnabled) {
    // A body that is not orbitable leaves the reach as it was, and setSpeedVisible places no gauge
    // where it is zero.
    if (const auto* orbitable = dynamic_cast<const BodyOrbitable*>(&body)) {
        gravityReach_ = orbitable->gravityReach;
    }
    BodySpriteBase::update(body, updatesEnabled);
}

void GpuBodySprite::redrawSprite(const Body& body, bool /*updatesEnabled*/) {
    if (needsSkin(body)) setSkin(body.skin, makeSkin(body.skin));

    const auto* orbitable = dynamic_cast<const BodyOrbitable*>(&body);
    // The rings are built once, so later redraws keep the radii of the first.
    if (!orbitable || !ConfigModel::SHOW_ORBITS || rings_) return;
    rings_ = orbitLayer_->add<OrbitRings>(orbitable->gravityReach, orbitable->lowOrbit);
    // Gauge::None still gives rings, only without a gauge.
    if (gauge_ == Gauge::MaxSpeed) {
        speedLabel_ = speedometer_ = speedIndicatorLayer_->add<GpuSpeedometer>();
    }
}

Container::Child GpuBodySprite::makeSkin(const std::string& skinName) {
    const double subscale = ConfigModel::SUBSCALE_SKINS;
    const gpu::Texture texture = TextureCache::getTexture(skinName, true, subscale);
    const auto image = std::make_shared<GpuSubdividedImage>(texture, SKIN_TILE_SIZE);
    // The pivot counts in the texture's own pixels, before the scale below. That scale undoes the
    // subscale: a skin loaded at 0.5 is drawn at 2.
    image->pivot = {texture.width() / 2, texture.height() / 2};
    image->setScale(1 / subscale);
    return image;
}

void GpuBodySprite::setSpeedVisible(bool shown, double zoomFactor) {
    speedIndicatorLayer_->visible = shown;
    if (rings_) rings_->setActive(shown);
    // The layer and the rings have switched by now; what follows only fills and places the gauge,
    // such as 140 from the centre for a reach of 100.
    if (!shown || !speedometer_ || gravityReach_ == 0 || !stage()) return;
    speedometer_->update(SpeedBars::ofOrbit(maxOrbitalSpeed_));
    placeSpeedLabel(headingToScreenCenter(), gravityReach_ + GAUGE_DISTANCE, zoomFactor);
}

}  // namespace voidhop
