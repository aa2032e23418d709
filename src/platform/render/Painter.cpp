/*
 * Turns a display tree into quads for a subclass to draw. paintChild works out a child's state
 * from its parent's and wraps the child in its mask and scroll rectangle; paintContent then draws
 * the object itself and hands the state on to a container's children. Unless overridden, pictures,
 * meshes and rectangles end in drawQuad. fingerprint sums up a subtree, so that a cache can tell
 * when to redo its picture.
 */
#include "platform/render/Painter.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/render/Mesh.h"
#include "platform/render/RasterCache.h"

namespace voidhop {

void Painter::paintChild(const DisplayObject& object, const PaintState& parentState) {
    // Written as a negation so that an alpha that is not a number is skipped too.
    if (!object.drawn() || !(object.alpha > 0)) return;
    const PaintState state{
        object.matrix().then(parentState.matrix), parentState.alpha * std::min(object.alpha, 1.0),
        object.blendMode == BlendMode::Normal ? parentState.blend : object.blendMode};
    if (!state.matrix.invertible()) return;

    const auto mask = object.mask();
    if (!mask) return paintScrolled(object, state);
    // The mask may stand elsewhere in the tree, so its matrix goes through global coordinates into
    // the object's own, and from there to the target's pixels.
    const Matrix maskMatrix =
        mask->globalMatrix().then(object.globalMatrix().inverted()).then(state.matrix);
    if (!maskMatrix.invertible()) return;
    drawMasked([&] { paintContent(*mask, {maskMatrix}); }, [&] { paintScrolled(object, state); });
}

void Painter::paintScrolled(const DisplayObject& object, const PaintState& state) {
    const auto content = [&] {
        object.cacheAsBitmap ? drawCached(object, state) : paintContent(object, state);
    };
    if (!object.scrollRect) return content();
    drawMasked([&] { fillRect(*object.scrollRect, {}, {state.matrix}); }, content);
}

void Painter::paintContent(const DisplayObject& object, const PaintState& state) {
    object.paint(*this, state);
    if (const Container* container = object.asContainer()) container->paintChildren(*this, state);
}

void Painter::drawBitmap(const BitmapData& bitmap, const Rect& source, const Rect& target, bool,
                         const PaintState& state) {
    // A source from 32 to 64 in a bitmap 128 wide gets texture coordinates from 0.25 to 0.5.
    const Matrix toUnit = Matrix().scaled(1.0 / bitmap.width(), 1.0 / bitmap.height());
    drawQuad(bitmap.texture(), {cornersOf(target), cornersOf(toUnit.bounds(source))}, state);
}

void Painter::drawMesh(Mesh& mesh, const PaintState& state) {
    for (const Mesh::Batch& batch : mesh.batches()) {
        for (const PaintedQuad& quad : batch.quads) drawQuad(batch.texture, quad, state);
    }
}

void Painter::fillRect(const Rect& rect, Color color, const PaintState& state) {
    if (color.alpha > 0) drawQuad(nullptr, {cornersOf(rect), {}, color}, state);
}

RasterCache& Painter::cacheOf(const DisplayObject& object) {
    if (!object.cachedBitmap_) object.cachedBitmap_ = std::make_unique<RasterCache>();
    return *object.cachedBitmap_;
}

// The object's own matrix and alpha are not mixed in, since they are applied when the cached
// picture is drawn; those of its children are part of the picture. The multiplication makes the
// order of the children count.
std::size_t Painter::fingerprint(const DisplayObject& object) {
    std::size_t print = object.revision();
    const auto mix = [&print](auto value) {
        print = print * 1000003 ^ std::hash<decltype(value)>()(value);
    };
    const Container* container = object.asContainer();
    if (!container) return print;
    for (const auto& child : container->children()) {
        const Matrix m = child->matrix();
        for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty, child->alpha}) mix(value);
        const Rect shown = child->scrollRect.value_or(Rect{});
        for (const double side : {shown.width, shown.height}) mix(side);
        mix(child.get());
        mix(child->blendMode);
        mix(child->drawn());
        mix(fingerprint(*child));
    }
    return print;
}

}  // namespace voidhop
