/*
 * Keeps a sprite in step with its body and places its speed label. update() copies the body's
 * place and angle each time but redraws only a dirty body. placeSpeedLabel() stores the label's
 * anchor and side, so that a later change of zoom can place it again without the heading.
 */
#include "game/view/subcomponents/scene/BodySpriteBase.h"

#include "game/model/bodies/BodyKinds.h"
#include "game/utils/GeometryUtils.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

/// From the indicator's anchor to the middle of its label, in screen pixels.
constexpr Point LABEL_OFFSET{49, -3};

}  // namespace

BodySpriteBase::BodySpriteBase()
    : staticLayer_(add<Container>()),
      orbitLayer_(staticLayer_->add<Container>()),
      skinLayer_(staticLayer_->add<Container>()),
      dynamicLayer_(add<Container>()),
      speedIndicatorLayer_(dynamicLayer_->add<Container>()) {
    speedIndicatorLayer_->visible = false;
}

void BodySpriteBase::update(Body& body, bool updatesEnabled) {
    setPosition(body.position());
    visible = body.visible;
    level = body.level;
    if (const auto* orbitable = dynamic_cast<const BodyOrbitable*>(&body)) {
        // The skin inherits the sprite's own rotation, so that is taken off: with the body at 90
        // and the sprite at 30, the skin gets 60 and shows at 90.
        skinLayer_->rotation = body.angle - rotation;
        maxOrbitalSpeed_ = orbitable->maxOrbitalSpeed;
    } else {
        rotation = body.angle;
    }
    if (body.dirty) redrawSprite(body, updatesEnabled);
}

DisplayObject* BodySpriteBase::hitTest(Point point, bool forTouch) {
    if (!forTouch) return Container::hitTest(point, forTouch);
    // The point is measured from the body's centre. No length is below a reach of 0, so a finger
    // misses a body without gravity.
    return visible && point.length() < gravityReach_ ? this : nullptr;
}

bool BodySpriteBase::needsSkin(const Body& body) const {
    return !body.skin.empty() && body.skin != skin_;
}

void BodySpriteBase::setSkin(const std::string& skinName, const Child& picture) {
    // The new picture trades places with the old one before that is removed, so whatever lies
    // above the skin stays above it.
    skinLayer_->addChild(picture);
    if (skinBitmap_) {
        skinLayer_->swapChildren(*picture, *skinBitmap_);
        skinLayer_->removeChild(*skinBitmap_);
    }
    skinBitmap_ = picture;
    skin_ = skinName;
}

double BodySpriteBase::headingToScreenCenter() const {
    const Point center{stage()->stageWidth() / 2, stage()->stageHeight() / 2};
    return GeometryUtils::trimRad(GeometryUtils::heading(localToGlobal({}), center));
}

void BodySpriteBase::placeSpeedLabel(double heading, double distance, double zoomFactor) {
    speedIndicatorPosition_ = GeometryUtils::ahead({}, heading, distance);
    // Headings run clockwise from up, so those beyond PI point left.
    speedIndicatorOrientation_ = heading > PI ? -1 : 1;
    updateSpeedIndicatorZoom(zoomFactor);
}

void BodySpriteBase::updateSpeedIndicatorZoom(double zoomFactor) {
    if (!speedLabel_) return;
    const Point offset{speedIndicatorOrientation_ * LABEL_OFFSET.x, LABEL_OFFSET.y};
    speedLabel_->setScale(zoomFactor);
    // At zoom 0.5 the factor 2 makes the offset 98 by -6, which shows as 49 by -3 again.
    speedLabel_->setPosition(speedIndicatorPosition_ + offset * zoomFactor);
}

}  // namespace voidhop
