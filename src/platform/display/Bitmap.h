#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace voidhop {

/// Shows pixels on the display list, with their top-left corner at its origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = true)
        : bitmapData(std::move(bitmapData)), smoothing(smoothing) {}

    std::shared_ptr<BitmapData> bitmapData;
    bool smoothing;

    Rect localBounds() const override { return bitmapData ? bitmapData->rect() : Rect{}; }

protected:
    void paint(Painter& painter, const PaintState& state) const override;
    std::size_t revision() const override { return bitmapData ? bitmapData->revision() : 0; }
};

}  // namespace voidhop
