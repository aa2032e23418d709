#pragma once

#include <vector>

#include "platform/render/Painter.h"

namespace voidhop {

/// Gathers quads that share a texture and a blend mode, and draws each such batch in one call.
///
/// A quad may join an earlier batch of its texture, past batches of other textures, when it
/// overlaps none of their quads: only the order of pixels that no two quads share changes, so the
/// picture stays the same. That is how the pieces of a window, one picture of chrome under many
/// labels, come to share a call. It looks back only so far, so that a frame of many pictures costs
/// little more than it would unmerged.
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
    /// Draws every batch that is waiting.
    void flush();
    /// To be called before a texture's state changes. The change then reaches only the quads that
    /// it would reach if every batch were drawn as soon as a quad of another kind came: the run of
    /// quads still open, if it is the texture's, and those added after.
    void beforeChangeOf(const GlTexture& texture);

    /// On by default; off, a quad joins only the batch just before it.
    void setMerging(bool on) { merging_ = on; }

    /// While on, transparent pixels are not drawn at all, so that they leave the stencil alone.
    void setCutOut(bool on);

    int drawCalls() const { return drawCalls_; }

    /// How many boxes a quad may test on its way back to a batch that it joins, a batch's own box
    /// counting as one: a bound on what a frame of many small batches costs.
    static constexpr int LOOK_BACK_BOXES = 128;

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;
    };
    /// In GL's coordinates.
    struct Box {
        double left, top, right, bottom;
        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom &&
                   other.top < bottom;
        }
        Box united(const Box& other) const;
    };
    struct Batch {
        std::shared_ptr<GlTexture> texture;
        BlendMode blend = BlendMode::Normal;
        bool translucent = false;
        std::vector<Vertex> vertices;
        std::vector<Box> quads;
        Box bounds;

        /// True as well where it cannot tell within the budget, which each box tested takes one of.
        bool mayOverlap(const Box& quad, int& budget) const;
    };
    /// The quads of one texture and blend added since another kind came, in the batches that hold
    /// them: from `first` on in the first, all of any later one.
    struct RunPart {
        std::size_t batch, first;
    };
    struct Run {
        const GlTexture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::vector<RunPart> parts;
    };

    /// The index of the batch that a quad of this texture and blend may join, or of a new one at
    /// the end.
    std::size_t batchFor(const std::shared_ptr<GlTexture>& texture, BlendMode blend,
                         const Box& quad);
    static bool translucentIn(const std::vector<Vertex>& vertices);
    void draw(Batch& batch);
    unsigned program(const Batch& batch);
    void applyBlend(const Batch& batch) const;

    std::vector<Batch> batches_;
    /// Batches already drawn, kept for their vectors' room.
    std::vector<Batch> spare_;
    Run run_;
    bool merging_ = true;
    bool cutOut_ = false;
    Point size_;
    int drawCalls_ = 0;
    unsigned plainProgram_, texturedProgram_;
    unsigned cutOutProgram_ = 0;
    unsigned buffer_ = 0;
};

}  // namespace voidhop
