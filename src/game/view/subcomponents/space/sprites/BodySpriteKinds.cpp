/*
 * Sets up the sprites of holes, hypernovas, comets and dust fields, chiefly which of their parts
 * take the pointer. Comets and dust fields replace the shared redrawing with their own: a comet
 * scales ready-made art, while a dust field draws its clouds into a bitmap and repeats that only
 * when its measures or contents change. Both use a frame that shows the body's extent while the
 * level is edited.
 */
#include "game/view/subcomponents/space/sprites/BodySpriteKinds.h"

#include <algorithm>

#include "game/model/bodies/BodyKinds.h"
#include "game/view/subcomponents/scene/CloudScatter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace voidhop {
namespace {

constexpr Rect HYPERNOVA_MARKER{-10, -10, 20, 20};
constexpr Color HYPERNOVA_MARKER_COLOR{0x505000};

// The comet that the clip "kometa" shows at its own size.
constexpr double DRAWN_HEAD_SIZE = 70;
constexpr Point DRAWN_TAIL_SIZE{70, 800};

/// A dust field with a longer side is drawn coarser: clouds are soft, and slow to draw.
constexpr double MAX_SHARP_FIELD_SIDE = 250;

void drawFrame(Graphics& graphics, const Path2D& outline, double fillAlpha) {
    graphics.fill(outline, Color{0x202020, fillAlpha});
    graphics.stroke(outline, 2, Color{0xFFFFFF, 0.5});
}

}  // namespace

// `BodySprite::update` sets `mouseEnabled` again from the body, but it stays false because
// `mouseChildren` is true here.
BodySpriteHole::BodySpriteHole() {
    handCursor = mouseChildren = true;
    mouseEnabled = staticLayer_->mouseEnabled = false;
    skinLayer_->ignorePointer();
}

BodySpriteHypernova::BodySpriteHypernova() {
    handCursor = true;
    const auto marker = std::make_shared<Sprite>();
    marker->graphics.fill(Path2D::rect(HYPERNOVA_MARKER), HYPERNOVA_MARKER_COLOR);
    // Index 0 puts the marker beneath the layers that the base class has already added, so a skin
    // covers it.
    addChildAt(marker, 0);
}

BodySpriteComet::BodySpriteComet() {
    handCursor = mouseChildren = true;
    mouseEnabled = false;

    const auto art = std::make_shared<Clip>("kometa");
    // Moves a named part out of the art clip into this sprite, which then owns it. The head goes
    // first, so the tail lies over it and the frame over both.
    const auto take = [&](std::string_view partName) {
        Clip& part = art->clip(partName);
        part.ignorePointer();
        addChild(part.shared_from_this());
        return children().back();
    };
    head_ = take("head");
    tail_ = take("tail");
    frame_ = add<Sprite>();
}

void BodySpriteComet::redrawSprite(const Body& body, bool updatesEnabled) {
    // Throws `std::bad_cast` for a body of any other kind.
    const auto& comet = dynamic_cast<const BodyComet&>(body);
    // A comet 140 wide and 400 high scales the tail by 2 across and by 0.5 along.
    tail_->scaleX = comet.width / DRAWN_TAIL_SIZE.x;
    tail_->scaleY = comet.height / DRAWN_TAIL_SIZE.y;
    head_->setScale(comet.headSize / DRAWN_HEAD_SIZE);

    frame_->graphics.clear();
    drawFrame(frame_->graphics, Path2D::circle({}, comet.headSize), 0.3);
    // Hidden through its alpha and not through `visible`, so that the circle still takes the
    // pointer during play.
    frame_->alpha = updatesEnabled ? 0 : 1;
}

BodySpriteDustField::BodySpriteDustField() : frame_(add<Sprite>()) {
    mouseChildren = true;
    mouseEnabled = false;
    staticLayer_->ignorePointer();
}

void BodySpriteDustField::redrawSprite(const Body& body, bool updatesEnabled) {
    const auto& field = dynamic_cast<const BodyDustField&>(body);
    frame_->graphics.clear();
    if (!updatesEnabled) {
        // Centred on the origin: a field of 400 by 200 starts at (-200, -100).
        const Rect area{-field.width / 2, -field.height / 2, field.width, field.height};
        drawFrame(frame_->graphics, Path2D::rect(area), 0.2);
    }

    const std::array wanted{field.width, field.height, field.mainContent, field.additionalContent};
    // An empty `drawnFor_` differs from any value, so the first redraw always draws the clouds.
    if (drawnFor_ != wanted) drawClouds(field);
    drawnFor_ = wanted;
}

void BodySpriteDustField::drawClouds(const BodyDustField& field) {
    // The longer side, but at least 250, so the factor below never exceeds 1: a field of 500 by
    // 300 gets 0.5, one of 200 by 100 gets 1.
    const double side = std::max({field.width, field.height, MAX_SHARP_FIELD_SIDE});
    const DustPicture dust =
        scatterClouds(field, field.width * field.height + x * y, MAX_SHARP_FIELD_SIDE / side);
    const auto clouds = std::make_shared<Bitmap>(dust.bitmap);
    clouds->setPosition(dust.area.topLeft());
    // Brings the bitmap back to the size of the field, whatever resolution it was drawn at.
    clouds->setScale(1 / dust.resolution);
    setSkin("", clouds);
}

}  // namespace voidhop
