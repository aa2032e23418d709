#pragma once

#include <vector>

#include "platform/render/Painter.h"

namespace voidhop {

/// Gathers quads for as long as they share a texture and a blend mode, and draws them in one call.
class QuadBatch {
public:
    /// Needs the GL context, and throws `std::runtime_error` if its shaders do not compile.
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    /// `size` is the target's, in pixels.
    void beginFrame(Point size);
    /// Quads that are off the target are left out.
    void add(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
             const PaintState& state);
    void flush();

    /// While on, transparent pixels are not drawn at all, so that they leave the stencil alone.
    void setCutOut(bool on);

    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;
    };

    unsigned program();
    void applyBlend() const;

    std::vector<Vertex> vertices_;
    std::shared_ptr<GlTexture> texture_;
    BlendMode blend_ = BlendMode::Normal;
    bool translucent_ = false;
    bool cutOut_ = false;
    Point size_;
    int drawCalls_ = 0;
    unsigned plainProgram_, texturedProgram_;
    unsigned cutOutProgram_ = 0;
    unsigned buffer_ = 0;
};

}  // namespace voidhop
