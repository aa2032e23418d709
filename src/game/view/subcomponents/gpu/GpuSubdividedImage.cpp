#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

bool isBlank(const BitmapData& bitmap, const Rect& area) {
    const auto pixels = bitmap.pixels();
    const Rect inside = area.intersected(bitmap.rect());
    for (int y = toInt(inside.y); y < inside.bottom(); ++y) {
        const auto row = pixels->begin() + y * bitmap.width() + toInt(inside.x);
        if (std::any_of(row, row + toInt(inside.width), std::identity())) return false;
    }
    return true;
}

}  // namespace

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
            const Rect tile = Rect{left, top, side, side}.intersected(whole);
            add<gpu::Image>(texture.region(tile))->setPosition(tile.topLeft());
        }
    }
    if (flattened) flatten();
}

void GpuSubdividedImage::cover(const Rect& area) {
    if (children().empty()) return;
    setPosition(area.topLeft());
    scaleX = area.width / texture_.width();
    scaleY = area.height / texture_.height();
}

void GpuSubdividedImage::hideBlankTiles(const BitmapData& pixels) {
    // Smoothing lets a tile show a little of its neighbours.
    for (const auto& tile : children()) {
        tile->visible = !isBlank(pixels, tile->boundsInParent().grown(1));
    }
    flatten();
}

}  // namespace voidhop
