/*
 * Picks a sprite class for a behaviour word and draws what the display-list bodies share: the skin
 * and, for orbitable bodies, the rings and the speed indicator. Each `update` refreshes the
 * pointer flags and the orbitable flag before it hands over to the base class. `redrawSprite`
 * makes the ring and indicator parts at the first orbitable body and reuses them from then on. It
 * also stores the gravity reach, without which `setSpeedVisible` draws no bar.
 */
#include "game/view/subcomponents/space/sprites/BodySprite.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/BodyShip.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/scene/SceneImages.h"
#include "game/view/subcomponents/scene/ShipParts.h"
#include "game/view/subcomponents/space/sprites/BodySpriteDocks.h"
#include "game/view/subcomponents/space/sprites/BodySpriteKinds.h"
#include "game/view/subcomponents/space/sprites/BodySpriteShip.h"
#include "game/view/subcomponents/space/sprites/OrbitDisc.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace voidhop {
namespace {

constexpr Color INDICATOR_COLOR{0xF97B00, 0.5};
constexpr double INDICATOR_LINE_WIDTH = 3;
constexpr double SPEED_BAR_LENGTH = 30;
constexpr double FULL_METER_WIDTH = 83;

/// A clip stands on its own origin; an image is centred.
Container::Child makeSkin(const std::string& skinName) {
    // A clip of that name wins over an image.
    if (const auto clip = Assets::getClip(skinName)) {
        clip->ignorePointer();
        return clip;
    }
    const auto image = std::make_shared<Bitmap>(sceneImage(skinName));
    // An image with bounds from (0, 0) to (80, 60) moves to (-40, -30), so the body turns about
    // the middle of its picture.
    image->setPosition(-image->localBounds().center());
    return image;
}

}  // namespace

// A new kind of body needs its own line here, or its word falls through to null.
std::shared_ptr<BodySprite> BodySprite::createBodySprite(std::string_view behaviour) {
    using std::make_shared;
    if (behaviour == BodyOrbitableAsteroid::BEHAVIOUR) return make_shared<BodySpriteAsteroid>();
    if (behaviour == BodyOrbitableBlackHole::BEHAVIOUR) return make_shared<BodySpriteBlackHole>();
    if (behaviour == BodyOrbitableWhiteHole::BEHAVIOUR) return make_shared<BodySpriteWhiteHole>();
    if (behaviour == BodyOrbitableWormHole::BEHAVIOUR) return make_shared<BodySpriteWormHole>();
    if (behaviour == BodyOrbitableHypernova::BEHAVIOUR) return make_shared<BodySpriteHypernova>();
    if (behaviour == BodyOrbitableHome::BEHAVIOUR) return make_shared<BodySpriteHome>();
    if (behaviour == BodyDustField::BEHAVIOUR) return make_shared<BodySpriteDustField>();
    if (behaviour == BodyComet::BEHAVIOUR) return make_shared<BodySpriteComet>();
    if (behaviour == BodyJunk::BEHAVIOUR) return make_shared<BodySpriteJunk>();
    if (behaviour == BodyShip::BEHAVIOUR) return make_shared<BodySpriteShip>();
    return nullptr;
}

void BodySprite::update(Body& body, bool updatesEnabled) {
    // A sprite that has opened its parts is no target itself.
    mouseEnabled = body.mouseEnabled && !mouseChildren;
    // Kept because `getAngle` has no body at hand to ask.
    isOrbitable_ = dynamic_cast<const BodyOrbitable*>(&body) != nullptr;
    BodySpriteBase::update(body, updatesEnabled);
}

// Kinds that override this without calling it, such as the comet and the dust field, get neither a
// skin nor rings from here.
void BodySprite::redrawSprite(const Body& body, bool updatesEnabled) {
    if (needsSkin(body)) setSkin(body.skin, makeSkin(body.skin));

    const auto* orbitable = dynamic_cast<const BodyOrbitable*>(&body);
    if (!orbitable) return;
    if (!orbitDisc_) {
        orbitDisc_ = orbitLayer_->add<OrbitDisc>();
        reachCircle_ = speedIndicatorLayer_->add<Sprite>();
        speedBar_ = speedIndicatorLayer_->add<Sprite>();
    }
    orbitDisc_->draw(orbitable->gravityReach, orbitable->lowOrbit, /*outlined=*/!updatesEnabled);
    // While editing, the reach circle and the stored reach stay as they were; only the disc
    // follows the new measures.
    if (!updatesEnabled) return;

    gravityReach_ = orbitable->gravityReach;
    reachCircle_->graphics.clear();
    reachCircle_->graphics.stroke(Path2D::circle({}, gravityReach_), INDICATOR_LINE_WIDTH,
                                  INDICATOR_COLOR);
}

// In degrees. With the sprite at 10 and its skin layer at 30, an orbitable body gives 40 and any
// other gives 10.
double BodySprite::getAngle() const {
    return rotationDegrees() + (isOrbitable_ ? skinLayer_->rotationDegrees() : 0);
}

void BodySprite::setSpeedVisible(bool shown, double zoomFactor) {
    speedIndicatorLayer_->visible = shown;
    // The heading is towards the middle of the screen, so the sprite has to be on a stage.
    if (!shown || gravityReach_ == 0 || !stage()) return;
    drawSpeedBar(headingToScreenCenter(), gravityReach_, zoomFactor);
}

// A radius of 100 draws the line from 100 to 130 along the heading and puts the label at 130. The
// old line is cleared first, as the heading may differ at each call.
void BodySprite::drawSpeedBar(double heading, double radius, double zoomFactor) {
    const double end = radius + SPEED_BAR_LENGTH;
    speedBar_->graphics.clear();
    speedBar_->graphics.stroke(Path2D::line(GeometryUtils::ahead({}, heading, radius),
                                            GeometryUtils::ahead({}, heading, end)),
                               INDICATOR_LINE_WIDTH, INDICATOR_COLOR);
    // The label is made at the first drawing, and its bars are set only then; later calls just
    // move it.
    if (!speedLabel_) {
        const auto label = speedIndicatorLayer_->add<Clip>("speedometer_text");
        showSpeed(*label, SpeedBars::ofOrbit(maxOrbitalSpeed_));
        speedLabel_ = label;
    }
    placeSpeedLabel(heading, end, ConfigModel::isTabletBuild() ? zoomFactor : 1);
}

// The bars are shares of the full width: 0.5 makes a bar 41.5 wide.
void BodySprite::showSpeed(const Clip& label, const SpeedBars& bars) {
    const Clip& meter = label.clip("meter");
    meter.clip("green").setWidth(FULL_METER_WIDTH * bars.green);
    meter.clip("orange").setWidth(FULL_METER_WIDTH * bars.orange);
}

}  // namespace voidhop
