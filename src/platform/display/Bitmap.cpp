/*
 * Hands its pixels to the painter at their own size, or draws nothing without any.
 */
#include "platform/display/Bitmap.h"

#include "platform/render/Painter.h"

namespace voidhop {

void Bitmap::paint(Painter& painter, const PaintState& state) const {
    if (bitmapData) painter.drawBitmap(*bitmapData, localBounds(), localBounds(), smoothing, state);
}

}  // namespace voidhop
