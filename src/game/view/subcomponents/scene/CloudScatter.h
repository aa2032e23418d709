#pragma once

#include "platform/display/BitmapData.h"

namespace voidhop {

class BodyDustField;

/// A picture of part of a level, at a resolution of its own.
struct DustPicture {
    /// Transparent, at `wanted` pixels a level pixel, or coarser if a texture would not hold that.
    static DustPicture blank(const Rect& area, double wanted);

    std::shared_ptr<BitmapData> bitmap;
    /// What it covers, in level pixels.
    Rect area;
    double resolution = 1;
};

/// The clouds of a dust field, centred on the origin, with room for those that spill over its edge.
/// The same seed always gives the same clouds.
DustPicture scatterClouds(const BodyDustField& field, double seed, double resolution);

}  // namespace voidhop
