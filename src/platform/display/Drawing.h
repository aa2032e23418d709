#pragma once

#include <memory>

#include "platform/core/Geometry.h"

struct _cairo;

namespace voidhop {

class RasterCache;

/// Content that is rasterised at the scale it is seen at, and kept as a texture until it changes.
class Drawing {
public:
    Drawing();
    virtual ~Drawing();

    /// Nothing is drawn outside it.
    virtual Rect inkBounds() const = 0;
    virtual void rasterize(_cairo* context) const = 0;

    std::size_t revision() const { return revision_; }
    RasterCache& cache() const;

protected:
    void changed() { ++revision_; }

private:
    std::size_t revision_ = 0;
    mutable std::unique_ptr<RasterCache> cache_;
};

}  // namespace voidhop
