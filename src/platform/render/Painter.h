#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace voidhop {

class BitmapData;
class Drawing;
class GlTexture;
class Mesh;

/// What an object inherits on the way down the tree.
struct PaintState {
    /// From the object's coordinates to the pixels of the target.
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

/// Top left, top right, bottom left, bottom right.
using Corners = std::array<Point, 4>;

inline Corners cornersOf(const Rect& r) {
    return {{{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}}};
}

struct PaintedQuad {
    Corners corners;
    Corners texCoords;
    /// Tints the texture; without one, it is the quad's colour.
    Color color{0xFFFFFF};
};

/// Walks a display tree and draws it: to the screen, into a bitmap or into a mesh.
class Painter {
public:
    using Job = std::function<void()>;

    virtual ~Painter() = default;

    /// Draws an object where it stands in its parent, unless it is hidden.
    void paintChild(const DisplayObject& object, const PaintState& parentState);
    /// Draws an object's content and children with a state that is already its own.
    void paintContent(const DisplayObject& object, const PaintState& state);

    virtual void drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                          const PaintState& state) = 0;
    virtual void drawBitmap(const BitmapData& bitmap, const Rect& source, const Rect& target,
                            bool smoothing, const PaintState& state);
    virtual void drawDrawing(const Drawing&, const PaintState&) {}
    virtual void drawMesh(Mesh& mesh, const PaintState& state);

    void fillRect(const Rect& rect, Color color, const PaintState& state);

protected:
    /// Shows what `content` draws only where `mask` draws.
    virtual void drawMasked(const Job&, const Job& content) { content(); }
    /// Draws an object that asks to be cached as a bitmap.
    virtual void drawCached(const DisplayObject& object, const PaintState& state) {
        paintContent(object, state);
    }

    static RasterCache& cacheOf(const DisplayObject& object);
    /// A number that changes whenever the look of the object's content or children does.
    static std::size_t fingerprint(const DisplayObject& object);

private:
    void paintScrolled(const DisplayObject& object, const PaintState& state);
};

}  // namespace voidhop
