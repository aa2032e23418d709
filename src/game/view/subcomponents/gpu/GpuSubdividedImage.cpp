/*
 * Cuts a texture into tiles and adds each as a child image; cover then scales the whole sprite by
 * the texture's own size.
 */
#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"

namespace voidhop {

GpuSubdividedImage::GpuSubdividedImage(const gpu::Texture& texture, int tileSize, bool flattened)
    : tileSize_(tileSize) {
    setTexture(texture, flattened);
}

void GpuSubdividedImage::setTexture(const gpu::Texture& texture, bool flattened) {
    removeChildren();
    texture_ = texture;
    const Rect whole{0, 0, texture.width(), texture.height()};
    const double side = tileSize_;
    for (double top = 0; top < whole.height; top += side) {
        for (double left = 0; left < whole.width; left += side) {
            // The last tiles are cut at the edge: 100 pixels in tiles of 64 give 64 and 36.
            const Rect tile = Rect{left, top, side, side}.intersected(whole);
            add<gpu::Image>(texture.region(tile))->setPosition(tile.topLeft());
        }
    }
    if (flattened) flatten();
}

void GpuSubdividedImage::cover(const Rect& area) {
    // An empty texture has no tiles, and its zero size would be a divisor below.
    if (children().empty()) return;
    setPosition(area.topLeft());
    scaleX = area.width / texture_.width();
    scaleY = area.height / texture_.height();
}

}  // namespace voidhop
