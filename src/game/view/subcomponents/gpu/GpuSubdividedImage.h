#pragma once

#include "platform/gpu/Nodes.h"

namespace voidhop {

/// One texture shown as a grid of square tiles, row by row; flattened, it is a single draw
/// that leaves out the transparent tiles.
class GpuSubdividedImage : public gpu::Sprite {
public:
    GpuSubdividedImage(const gpu::Texture& texture, int tileSize, bool flattened = true);

    void setTexture(const gpu::Texture& texture, bool flattened = true);

    /// Stretches it over a rectangle of its parent.
    void cover(const Rect& area);

private:
    const int tileSize_;
    gpu::Texture texture_;
};

}  // namespace voidhop
