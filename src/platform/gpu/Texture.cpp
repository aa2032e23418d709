/*
 * Draws regions of shared GPU memory by mapping coordinates within the region to coordinates
 * within the whole storage.
 */
#include "platform/gpu/Texture.h"

#include "platform/render/GlTexture.h"
#include "platform/render/Painter.h"

namespace voidhop::gpu {
namespace {

// Only goes up; copies and regions do not count, as they build no storage.
int texturesBuilt = 0;

}  // namespace

Texture::Texture(const BitmapData& bitmap, bool mipmaps)
    : storage_(std::make_shared<GlTexture>(bitmap, GlTexture::Owner::Scene)),
      region_(bitmap.rect()) {
    storage_->mipmaps = mipmaps;
    ++texturesBuilt;
}

Texture Texture::region(const Rect& area) const {
    Texture part = *this;
    // The area is relative to this region: (5, 5) within a region at (10, 20) lands at (15, 25).
    part.region_ = {region_.x + area.x, region_.y + area.y, area.width, area.height};
    return part;
}

void Texture::setRepeat(bool repeat) {
    if (storage_) storage_->repeat = repeat;
}

Point Texture::storageCoordinates(Point coordinates) const {
    // With a region at x 64, 32 wide, in storage 256 wide, 0.5 becomes 80 / 256 = 0.3125.
    return {(region_.x + coordinates.x * region_.width) / storage_->width,
            (region_.y + coordinates.y * region_.height) / storage_->height};
}

int Texture::liveCount() {
    return GlTexture::liveCount();
}

int Texture::builtCount() {
    return texturesBuilt;
}

void Texture::paint(Painter& painter, PaintedQuad quad, const PaintState& state) const {
    if (!storage_ || storage_->released()) return;
    for (Point& corner : quad.texCoords) corner = storageCoordinates(corner);
    painter.drawQuad(storage_, quad, state);
}

}  // namespace voidhop::gpu
