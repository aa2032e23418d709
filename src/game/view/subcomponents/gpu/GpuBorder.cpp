/*
 * Draws the level's edge as four dark quads reaching outwards and four strips of a repeating
 * picture along the sides, each layer under its own config flag. Both walk the corners clockwise,
 * side n running from corner n to the next. setBorder can be called again with another rectangle:
 * the quads are moved and the strips laid anew.
 */
#include "game/view/subcomponents/gpu/GpuBorder.h"

#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/gpu/Strips.h"
#include "game/view/subcomponents/gpu/TextureCache.h"

namespace voidhop {
namespace {

constexpr double STRIP_THICKNESS = 32;
/// How far beyond the border the darkness goes: more than the widest view takes in.
constexpr double FADE_REACH = 10000;

/// Clockwise from the top left.
std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{rect.topLeft(),
             {rect.right(), rect.y},
             {rect.right(), rect.bottom()},
             {rect.x, rect.bottom()}}};
}

}  // namespace

GpuBorder::GpuBorder() : fade_(add<Container>()), borderSprite_(add<Container>()) {
    touchable = false;
    alpha = 0.5;
}

void GpuBorder::setBorder(const Rect& border) {
    if (ConfigModel::BACKGROUND) darkenOutside(border);
    if (ConfigModel::SHOW_BORDER) layStrips(border);
}

void GpuBorder::darkenOutside(const Rect& border) {
    const auto inner = cornersOf(border);
    const auto outer = cornersOf(border.grown(FADE_REACH));
    // Made once for the scene; a restart only moves their corners.
    while (fade_->numChildren() < 4) fade_->add<gpu::Quad>(0, 0, 0x000000);
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        auto& quad = static_cast<gpu::Quad&>(*fade_->children()[side]);
        // Each quad spans one outer side and the inner side facing it, so the four meet along the
        // diagonals without overlapping, and the darkness is even. The last side wraps round to
        // corner 0.
        quad.corners = {outer[side], outer[next], inner[side], inner[next]};
    }
}

void GpuBorder::layStrips(const Rect& border) {
    gpu::Texture texture = TextureCache::getTexture("border.png");
    texture.setRepeat(true);
    const auto corners = cornersOf(border);
    // Without this, the strips of an earlier border would stay beneath the new ones.
    borderSprite_->removeChildren();
    for (int side = 0; side < 4; ++side) {
        const auto strip = borderSprite_->add<gpu::Image>(texture);
        setStripLength(*strip, side % 2 == 0 ? border.width : border.height);
        // Puts the strip's lower edge on the border, so that it lies outside. It turns about its
        // corner: side 1 starts at the top right and, turned by a quarter, runs down with its
        // thickness to the right.
        strip->pivot.y = STRIP_THICKNESS;
        strip->setPosition(corners[side]);
        strip->rotation = side * PI / 2;
    }
}

}  // namespace voidhop
