#pragma once

#include "platform/render/Painter.h"

struct _cairo;

namespace voidhop {

/// Keeps vector content as a texture with one texel for each pixel that it covers on screen.
class RasterCache {
public:
    struct Content {
        Rect bounds;
        std::size_t revision;
        std::function<void(_cairo*)> rasterize;
    };

    /// Rasterises again only if the content or its scale changed. Content much larger than the
    /// `viewport` is done just where it shows, and so also again whenever it moves.
    void draw(Painter& painter, const Content& content, const PaintState& state,
              const Rect& viewport);

    /// Whether the last call asked the same. Caching what changes every frame only costs time.
    bool holdsStill(std::size_t revision, const Matrix& matrix);

private:
    void refresh(const Content& content, const Matrix& toTexels, const Rect& area);

    std::shared_ptr<GlTexture> texture_;
    std::size_t revision_ = 0;
    Matrix toTexels_;
    Rect area_;
    std::size_t seenRevision_ = 0;
    Matrix seenMatrix_{0, 0, 0, 0};
};

}  // namespace voidhop
