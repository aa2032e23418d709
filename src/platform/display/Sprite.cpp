/*
 * Paints the container's own drawing by passing painter and state to `graphics`.
 */
#include "platform/display/Sprite.h"

namespace voidhop {

void Sprite::paint(Painter& painter, const PaintState& state) const {
    graphics.paint(painter, state);
}

}  // namespace voidhop
