#pragma once

#include "platform/gpu/Nodes.h"

namespace voidhop {

/// Makes an image that long without stretching its texture, which is cropped or repeated instead.
inline void setStripLength(gpu::Image& strip, double length) {
    if (strip.texture.width() == 0) return;
    strip.setSize(length, strip.texture.height());
    strip.texCoords[gpu::Quad::TOP_RIGHT].x = length / strip.texture.width();
    strip.texCoords[gpu::Quad::BOTTOM_RIGHT].x = length / strip.texture.width();
}

}  // namespace voidhop
