#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteHome.h"

#include "game/model/bodies/BodyKinds.h"
#include "game/utils/GeometryUtils.h"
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
    GpuBodySprite::update(body, updatesEnabled);
    grip_->update();
}

void GpuBodySpriteHome::redrawSprite(const Body& body, bool updatesEnabled) {
    GpuBodySprite::redrawSprite(body, updatesEnabled);
    reach_ = GripReach::of(dynamic_cast<const BodyOrbitable&>(body));
}

void GpuBodySpriteHome::alignToShip(BodySpriteBase& ship) {
    reach_.place(*grip_,
                 GeometryUtils::heading(position(), ship.position()) - skinLayer_->rotation);
    carrier_.take(ship, /*depth=*/0);
    ship.disableSpeedMeter();
    grip_->visible = true;
    grip_->playAnimation("play", /*loop=*/false);
}

void GpuBodySpriteHome::releaseShip() {
    if (!carrier_.ship()) return;
    carrier_.ship()->disableSpeedMeter(false);
    carrier_.release();
    grip_->visible = false;
}

}  // namespace voidhop
