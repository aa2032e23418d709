/*
 * Records quads in batches, each a run of quads with the same texture, with the transform and
 * alpha already worked in. `optimize` then thins the batches out: blank tiles go first, then
 * neighbours are merged along rows and after that down columns.
 */
#include "platform/render/Mesh.h"

#include <utility>

#include "platform/render/GlTexture.h"

namespace voidhop {
namespace {

/// The corners along the near side of a quad, and those that face them on the far side.
struct Direction {
    int near[2];
    int far[2];
};

constexpr Direction RIGHTWARD{{0, 2}, {1, 3}};
constexpr Direction DOWNWARD{{0, 1}, {2, 3}};

bool same(Point a, Point b) {
    // The slack absorbs rounding, for positions and texture coordinates alike.
    return (a - b).length() < 1e-7;
}

/// Whether `next` carries on where `quad` ends, with the texture stretched alike.
bool continues(const PaintedQuad& quad, const PaintedQuad& next, Direction direction) {
    for (const int side : {0, 1}) {
        const int near = direction.near[side];
        const int far = direction.far[side];
        if (!same(quad.corners[far], next.corners[near]) ||
            !same(quad.texCoords[far], next.texCoords[near])) {
            return false;
        }
        const Point span = quad.corners[far] - quad.corners[near];
        const Point nextSpan = next.corners[far] - next.corners[near];
        // If the next quad is twice as long, it must cover twice the texture too. A quad without
        // length gives no finite ratio, fails the comparison and is not joined.
        const double ratio = nextSpan.length() / span.length();
        if (!same(span * ratio, nextSpan) ||
            !same((quad.texCoords[far] - quad.texCoords[near]) * ratio,
                  next.texCoords[far] - next.texCoords[near])) {
            return false;
        }
    }
    return quad.color == next.color;
}

// Looks only at the last quad kept, so neighbours must follow each other in the list. A grid of 3
// by 2 painted row by row becomes two rows, and only then can the downward pass make them one.
void join(std::vector<PaintedQuad>& quads, Direction direction) {
    std::vector<PaintedQuad> joined;
    for (const PaintedQuad& quad : quads) {
        if (joined.empty() || !continues(joined.back(), quad, direction)) {
            joined.push_back(quad);
            continue;
        }
        for (const int far : direction.far) {
            joined.back().corners[far] = quad.corners[far];
            joined.back().texCoords[far] = quad.texCoords[far];
        }
    }
    quads = std::move(joined);
}

}  // namespace

void Mesh::drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                    const PaintState& state) {
    // Only the last batch is tried, which keeps the painting order: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture});
    PaintedQuad& placed = batches_.back().quads.emplace_back(quad);
    for (Point& corner : placed.corners) corner = state.matrix.apply(corner);
    placed.color.alpha *= state.alpha;
}

void Mesh::optimize() {
    // Works once, so all painting must come before it.
    if (std::exchange(optimized_, true)) return;
    for (auto& [texture, quads] : batches_) {
        // The upload must come first, since it finds out which cells are blank.
        if (!texture || !texture->upload()) continue;
        std::erase_if(quads, [&texture = texture](const PaintedQuad& quad) {
            return texture->isBlank(quad.texCoords[0], quad.texCoords[3]);
        });
        join(quads, RIGHTWARD);
        join(quads, DOWNWARD);
    }
}

}  // namespace voidhop
