/*
 * Creates the raster cache on first request, and destroys it where its type is complete.
 */
#include "platform/display/Drawing.h"

#include "platform/render/RasterCache.h"

namespace voidhop {

Drawing::Drawing() = default;
Drawing::~Drawing() = default;

RasterCache& Drawing::cache() const {
    if (!cache_) cache_ = std::make_unique<RasterCache>();
    return *cache_;
}

}  // namespace voidhop
