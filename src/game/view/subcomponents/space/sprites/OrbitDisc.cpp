/*
 * Scales the two ring pictures to a body's reach and low orbit and, on request, strokes exact
 * circles over that size.
 */
#include "game/view/subcomponents/space/sprites/OrbitDisc.h"

namespace voidhop {
namespace {

constexpr Color REACH_FILL{0x404040, 0.15};
constexpr Color OUTLINE_COLOR{0xFFFFFF, 0.5};
constexpr double OUTLINE_WIDTH = 3;

void setRadius(Clip& ring, double radius) {
    // A ring is sized by its diameter: radius 50 makes it 100 wide.
    ring.setWidth(2 * radius);
    ring.setHeight(2 * radius);
}

}  // namespace

void OrbitDisc::draw(double gravityReach, double lowOrbit, bool outlined) {
    // `hitTest` compares against this, so it must follow every redraw.
    gravityReach_ = gravityReach;
    setRadius(orbitMC_->clip("outer"), gravityReach);
    setRadius(orbitMC_->clip("inner"), lowOrbit);

    // Cleared before the early return, so that the editor's circles vanish when play begins.
    graphics.clear();
    if (!outlined) return;
    graphics.fill(Path2D::circle({}, gravityReach), REACH_FILL);
    for (const double radius : {gravityReach, lowOrbit}) {
        graphics.stroke(Path2D::circle({}, radius), OUTLINE_WIDTH, OUTLINE_COLOR);
    }
}

}  // namespace voidhop
