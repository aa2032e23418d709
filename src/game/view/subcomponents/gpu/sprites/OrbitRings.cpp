/*
 * Draws the rings around a body in two looks, normal and active, and shows one of them at a time.
 * The textures are either painted to the body's radii and cached, or ready-made pictures where
 * orbits are subscaled. Both come with the radius they cover, over which the constructor stretches
 * them around the origin.
 */
#include "game/view/subcomponents/gpu/sprites/OrbitRings.h"

#include <algorithm>

#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "game/view/subcomponents/scene/SceneImages.h"
#include "platform/display/Sprite.h"

namespace voidhop {
namespace {

constexpr int TILE_SIZE = 64;
constexpr double MARGIN = 30;
constexpr double ACTIVE_LINE_WIDTH = 3;
constexpr Color ACTIVE_COLOR{0xF97B00, 0.5};
/// Larger rings are drawn coarser.
constexpr double MAX_TEXTURE_SIDE = 2048;

struct RingTextures {
    gpu::Texture normal, active;
    /// From the centre to their edges, in level pixels.
    double radius;
};

void drawRing(BitmapData& canvas, const std::string& imageName, double radius) {
    const auto image = sceneImage(imageName);
    // An empty image would make the scale below divide by zero.
    if (image->rect().empty()) return;
    const Point corner = canvas.rect().center() - Point{radius, radius};
    canvas.draw(*image, Matrix()
                            .scaled(2 * radius / image->width(), 2 * radius / image->height())
                            .translated(corner.x, corner.y));
}

RingTextures createSpeedFocus(double reach, double lowOrbit) {
    // The margin leaves room for what lies outside the reach and keeps the radius above zero, as
    // it is a divisor below.
    const double radius = std::max(0.0, reach) + MARGIN;
    const int side = toInt(std::min(2 * radius, MAX_TEXTURE_SIDE));
    // Texture pixels to a level pixel. A reach of 100 gives radius 130, side 260 and scale 1; a
    // reach of 2000 gives radius 2030, side 2048 and a scale of about 0.5.
    const double scale = side / (2 * radius);
    BitmapData canvas(side, side);
    drawRing(canvas, "orbit_outer.png", reach * scale);
    drawRing(canvas, "orbit_inner.png", lowOrbit * scale);
    // Taken before the outline goes onto the same canvas, which then becomes the active texture.
    const gpu::Texture normal(canvas);

    const auto outline = std::make_shared<Sprite>();
    outline->graphics.stroke(Path2D::circle(canvas.rect().center(), reach * scale),
                             ACTIVE_LINE_WIDTH, ACTIVE_COLOR);
    canvas.draw(*outline);
    return {normal, gpu::Texture(canvas), radius};
}

RingTextures ringTextures(double reach, double lowOrbit) {
    // The ready-made pictures end at the reach itself, without a margin, and take no account of
    // the low orbit.
    if (const double subscale = ConfigModel::SUBSCALE_ORBITS; subscale < 1) {
        return {TextureCache::getTexture("planetorbit_normal.png", true, subscale),
                TextureCache::getTexture("planetorbit_active.png", true, subscale), reach};
    }
    // Bodies with the same two radii share one pair of textures.
    return TextureCache::get("speed_focus_" + numberText(reach) + "_" + numberText(lowOrbit),
                             [&] { return createSpeedFocus(reach, lowOrbit); });
}

}  // namespace

OrbitRings::OrbitRings(double gravityReach, double lowOrbit) {
    const RingTextures textures = ringTextures(gravityReach, lowOrbit);
    const auto addRing = [&](const gpu::Texture& texture) {
        const auto ring = add<GpuSubdividedImage>(texture, TILE_SIZE);
        // An empty rectangle grown by 130 runs from -130 to 130, so the ring is centred on the
        // body.
        ring->cover(Rect{}.grown(textures.radius));
        return ring;
    };
    speedFocus_invisible_ = addRing(textures.normal);
    speedFocus_visible_ = addRing(textures.active);
    // Both were added visible; this leaves only the normal one.
    setActive(false);
}

void OrbitRings::setActive(bool active) {
    speedFocus_visible_->visible = active;
    speedFocus_invisible_->visible = !active;
}

}  // namespace voidhop
