/*
 * Runs the grip's animation and passes docking, release and resizing on to the berth, which shares
 * the skin layer with the grip.
 */
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteHome.h"

#include "game/view/subcomponents/gpu/TextureCache.h"

namespace voidhop {
namespace {

constexpr Point GRIP_FRAME_SIZE{156, 122};
constexpr Point GRIP_PIVOT{17, 40};
constexpr int GRIP_FRAMES = 16;
constexpr int GRIP_FPS = 24;

}  // namespace

GpuBodySpriteHome::GpuBodySpriteHome()
    : GpuBodySprite(Gauge::None),
      grip_(skinLayer_->add<GpuAtlas>(TextureCache::getTexture("rameno_atlas.png"),
                                      GRIP_FRAME_SIZE.x, GRIP_FRAME_SIZE.y, GRIP_FPS)) {
    grip_->addSequence("play", GRIP_FRAMES);
    grip_->pivot = GRIP_PIVOT;
}

void GpuBodySpriteHome::update(Body& body, bool updatesEnabled) {
    // The body's own state comes first, then the grip's animation advances.
    GpuBodySprite::update(body, updatesEnabled);
    grip_->update();
}

void GpuBodySpriteHome::redrawSprite(const Body& body, bool updatesEnabled) {
    GpuBodySprite::redrawSprite(body, updatesEnabled);
    berth_.fit(body);
}

void GpuBodySpriteHome::alignToShip(BodySpriteBase& ship) {
    // The berth gets both the ship and the grip that is to hold it.
    berth_.dock(ship, *grip_);
    // Needed after an earlier release, which hides the grip.
    grip_->visible = true;
    grip_->playAnimation("play", /*loop=*/false);
}

void GpuBodySpriteHome::releaseShip() {
    berth_.release();
    grip_->visible = false;
}

}  // namespace voidhop
