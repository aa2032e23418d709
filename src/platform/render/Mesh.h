#pragma once

#include <vector>

#include "platform/render/Painter.h"

namespace voidhop {

/// Quads recorded once and drawn many times. Paint into it to fill it.
class Mesh : public Painter {
public:
    struct Batch {
        std::shared_ptr<GlTexture> texture;
        std::vector<PaintedQuad> quads;
    };

    void drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                  const PaintState& state) override;

    const std::vector<Batch>& batches() const { return batches_; }

    /// Drops the tiles that show nothing and joins those that continue each other. Without a GPU
    /// every covered pixel and every edge costs. It uploads the textures, so it needs a context.
    void optimize();

private:
    std::vector<Batch> batches_;
    bool optimized_ = false;
};

}  // namespace voidhop
