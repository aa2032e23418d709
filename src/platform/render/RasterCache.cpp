/*
 * Rasterises vector content into a texture and draws it as one quad; refresh redoes the texture
 * when the content, matrix or area differs or the texture was released. Content that fits is
 * rasterised whole with its scale alone, so that it can move and turn without being redone; larger
 * content is done only where it shows. holdsStill is a separate test, for callers that cache only
 * what has stopped changing.
 */
#include "platform/render/RasterCache.h"

#include <utility>

#include "platform/core/Numbers.h"
#include "platform/render/CairoPainter.h"
#include "platform/render/GlTexture.h"

namespace voidhop {
namespace {

/// The whole pixels around a box, and one more for the soft edge.
Rect pixelsAround(const Rect& box) {
    // A box from 2.3 to 7.6 gives 1 to 9, a width of 8.
    const double left = std::floor(box.x) - 1;
    const double top = std::floor(box.y) - 1;
    return {left, top, std::ceil(box.right()) + 1 - left, std::ceil(box.bottom()) + 1 - top};
}

/// Coarse enough that turning an object does not change it by rounding.
double axisScale(double x, double y) {
    return std::round(std::hypot(x, y) * 65536) / 65536;
}

}  // namespace

void RasterCache::draw(Painter& painter, const Content& content, const PaintState& state,
                       const Rect& viewport) {
    const Matrix& m = state.matrix;
    const Rect shown = pixelsAround(m.bounds(content.bounds)).intersected(viewport);
    const Matrix scale = Matrix().scaled(axisScale(m.a, m.b), axisScale(m.c, m.d));
    if (shown.empty() || !scale.invertible()) return;

    const Rect whole = pixelsAround(scale.bounds(content.bounds));
    PaintState placed = state;
    if (whole.width * whole.height <= viewport.width * viewport.height &&
        std::max(whole.width, whole.height) <= BitmapData::MAX_SIDE) {
        refresh(content, scale, whole);
        const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
        // An upright picture goes to whole pixels, so that its texels fall exactly on them.
        // Otherwise the inverse takes out the scale that the texels already hold.
        placed.matrix = upright ? Matrix().translated(roundHalfUp(m.tx), roundHalfUp(m.ty))
                                : scale.inverted().then(m);
    } else {
        refresh(content, m, shown);
        placed.matrix = Matrix();
    }
    painter.drawQuad(texture_, {cornersOf(area_), cornersOf({0, 0, 1, 1})}, placed);
}

void RasterCache::refresh(const Content& content, const Matrix& toTexels, const Rect& area) {
    if (texture_ && !texture_->released() && revision_ == content.revision &&
        toTexels_ == toTexels && area_ == area) {
        return;
    }
    BitmapData bitmap(toInt(area.width), toInt(area.height));
    // The shift brings the area's corner to texel (0, 0).
    CairoPainter(bitmap).transformed(toTexels.translated(-area.x, -area.y), content.rasterize);
    texture_ = std::make_shared<GlTexture>(bitmap, GlTexture::Owner::DisplayList);
    revision_ = content.revision;
    toTexels_ = toTexels;
    area_ = area;
}

bool RasterCache::holdsStill(std::size_t revision, const Matrix& matrix) {
    // Both values are stored before the results are combined, so a change in one never leaves the
    // other stale. The translation is left out, so an object that merely moves still counts as
    // still.
    const bool sameContent = std::exchange(seenRevision_, revision) == revision;
    const Matrix shape{matrix.a, matrix.b, matrix.c, matrix.d};
    return std::exchange(seenMatrix_, shape) == shape && sameContent;
}

}  // namespace voidhop
