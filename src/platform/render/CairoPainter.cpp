/*
 * Paints through a Cairo context, which either lies over a bitmap's own pixels or is shared with
 * the caller. Quads, bitmaps and drawings go through `transformed`, whose save and restore keep
 * their source, blend and clip from leaking into the next call. Pixels of packed bitmaps come from
 * a small cache that all painters share, keyed by the bitmap's revision and emptied by `endFrame`.
 */
#include "platform/render/CairoPainter.h"

#include <cairo.h>

#include <algorithm>
#include <deque>

#include "platform/display/BitmapData.h"
#include "platform/display/Drawing.h"

namespace voidhop {
namespace {

// The surface borrows the pixels without a copy, so they must outlive it. Cairo wants a mutable
// pointer even for a surface that is only read.
cairo_surface_t* surfaceOver(const std::uint32_t* pixels, const BitmapData& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(),
                                               bitmap.height(), bitmap.width() * 4);
}

void setBlend(cairo_t* context, BlendMode blend) {
    // Indexed by the value of the blend mode, so the order here must follow the enumeration.
    constexpr cairo_operator_t OPERATORS[] = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD,
                                              CAIRO_OPERATOR_SCREEN, CAIRO_OPERATOR_MULTIPLY};
    cairo_set_operator(context, OPERATORS[static_cast<int>(blend)]);
}

/// Down to half size bilinear filtering skips no pixel, and it is many times faster.
cairo_filter_t smoothFilter(cairo_t* context) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    // The shorter image of the two unit vectors decides, whatever the rotation: 0.4 across and 1
    // down counts as 0.4.
    const double scale = std::min(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    return scale >= 0.5 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD;
}

/// Kept by the bitmap, a decode would stay for the rest of the run beside its texture. A few are
/// kept here instead, until the frame is drawn: building a level draws its rings and tank phases
/// from the same few pictures, time after time.
struct RecentlyUnpacked {
    static constexpr std::size_t MAX_BYTES = 4 << 20;
    std::deque<std::pair<std::size_t, std::shared_ptr<const BitmapData::Pixels>>> pictures;
    std::size_t bytes = 0;
};
using Unpacked = decltype(RecentlyUnpacked::pictures)::value_type;

RecentlyUnpacked& recentlyUnpacked() {
    static RecentlyUnpacked kept;
    return kept;
}

}  // namespace

void setSource(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.red(), color.green(), color.blue(), color.alpha);
}

CairoPainter::CairoPainter(BitmapData& target) {
    cairo_surface_t* surface = surfaceOver(target.editPixels(), target);
    context_ = cairo_create(surface);
    // The context holds its own reference to the surface.
    cairo_surface_destroy(surface);
}

// The extra reference balances the `cairo_destroy` in the destructor, so the caller keeps its own.
CairoPainter::CairoPainter(cairo_t* context) : context_(cairo_reference(context)) {}

CairoPainter::~CairoPainter() {
    cairo_destroy(context_);
}

void CairoPainter::transformed(const Matrix& m, const std::function<void(cairo_t*)>& draw) {
    // A singular transform would spoil the context for everything drawn after it.
    if (!m.invertible()) return;
    const cairo_matrix_t transform{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_save(context_);
    cairo_transform(context_, &transform);
    draw(context_);
    cairo_restore(context_);
}

void CairoPainter::drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                            const PaintState& state) {
    if (texture) return;
    transformed(state.matrix, [&](cairo_t* context) {
        // Corners 0 and 1 face 2 and 3, so this order walks round the outline; 0, 1, 2, 3 would
        // cross over itself.
        for (const int i : {0, 1, 3, 2})
            cairo_line_to(context, quad.corners[i].x, quad.corners[i].y);
        setSource(context, {quad.color.rgb, quad.color.alpha * state.alpha});
        setBlend(context, state.blend);
        cairo_fill(context);
    });
}

void CairoPainter::drawBitmap(const BitmapData& bitmap, const Rect& source, const Rect& target,
                              bool smoothing, const PaintState& state) {
    if (source.empty()) return;
    // Maps the source area onto the target: from x 10, width 20 to x 100, width 40, the point 30
    // becomes 20, then 40, then 140. An empty source has returned by now, as it would divide by
    // zero.
    const Matrix placement = Matrix()
                                 .translated(-source.x, -source.y)
                                 .scaled(target.width / source.width, target.height / source.height)
                                 .translated(target.x, target.y);
    const std::uint32_t* const pixels = pixelsOf(bitmap);
    transformed(placement.then(state.matrix), [&](cairo_t* context) {
        cairo_surface_t* surface = surfaceOver(pixels, bitmap);
        cairo_set_source_surface(context, surface, 0, 0);
        cairo_surface_destroy(surface);
        // Smoothing at the bitmap's border then repeats the edge pixels instead of blending with
        // transparency.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(context),
                                 smoothing ? smoothFilter(context) : CAIRO_FILTER_NEAREST);
        // Painting fills the whole clip, so without this the rest of the bitmap would show around
        // the source area.
        cairo_rectangle(context, source.x, source.y, source.width, source.height);
        cairo_clip(context);
        setBlend(context, state.blend);
        cairo_paint_with_alpha(context, state.alpha);
    });
}

const std::uint32_t* CairoPainter::pixelsOf(const BitmapData& bitmap) {
    if (!bitmap.isPacked()) return (unpacked_ = bitmap.pixels())->data();
    auto& kept = recentlyUnpacked();
    const auto found = std::ranges::find(kept.pictures, bitmap.revision(), &Unpacked::first);
    if (found != kept.pictures.end()) {
        // Copied before the erase destroys it, then put in front, so that the back is the picture
        // unused for longest. The byte count stays the same.
        const Unpacked picture = *found;
        kept.pictures.erase(found);
        kept.pictures.push_front(picture);
        return (unpacked_ = picture.second)->data();
    }
    unpacked_ = bitmap.pixels(false);
    const std::size_t bytes = unpacked_->size() * sizeof(std::uint32_t);
    if (bytes <= RecentlyUnpacked::MAX_BYTES) {
        kept.pictures.emplace_front(bitmap.revision(), unpacked_);
        // With two pictures of 1.5 MiB kept, one of 2 MiB makes 5, and dropping the back one
        // leaves 3.5. The new picture fits by itself, so the loop ends before reaching it.
        for (kept.bytes += bytes; kept.bytes > RecentlyUnpacked::MAX_BYTES;) {
            kept.bytes -= kept.pictures.back().second->size() * sizeof(std::uint32_t);
            kept.pictures.pop_back();
        }
    }
    return unpacked_->data();
}

void CairoPainter::endFrame() {
    recentlyUnpacked() = {};
}

void CairoPainter::drawDrawing(const Drawing& drawing, const PaintState& state) {
    transformed(state.matrix, [&](cairo_t* context) {
        // Otherwise the drawing is first finished in a group and blended as one picture; fading
        // each shape by itself would let those beneath show through where they overlap.
        if (state.alpha >= 1 && state.blend == BlendMode::Normal) return drawing.rasterize(context);
        cairo_push_group(context);
        drawing.rasterize(context);
        cairo_pop_group_to_source(context);
        setBlend(context, state.blend);
        cairo_paint_with_alpha(context, state.alpha);
    });
}

void CairoPainter::drawMasked(const Job& mask, const Job& content) {
    cairo_push_group(context_);
    mask();
    // The popped pattern belongs to this function until it is destroyed below. Its alpha decides
    // how much of the content comes through.
    cairo_pattern_t* stencil = cairo_pop_group(context_);
    cairo_push_group(context_);
    content();
    cairo_pop_group_to_source(context_);
    cairo_mask(context_, stencil);
    cairo_pattern_destroy(stencil);
}

}  // namespace voidhop
