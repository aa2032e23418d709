#pragma once

#include "platform/core/Geometry.h"

namespace voidhop {

/// How the stage sits in a window: scaled to its height, with bars where the window is narrower or
/// wider than a stage may be.
struct ScreenLayout {
    static ScreenLayout forWindow(int width, int height);

    /// The window, in pixels.
    int width = 0;
    int height = 0;
    Point stageSize;
    /// The pixels that the stage covers.
    Rect area;

    Matrix stageToPixels() const;
};

}  // namespace voidhop
