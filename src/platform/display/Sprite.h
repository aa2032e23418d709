#pragma once

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

namespace voidhop {

/// The display list's container: children over a vector drawing of its own.
class Sprite : public Container {
public:
    Graphics graphics;

protected:
    Rect ownBounds() const override { return graphics.bounds(); }
    void paint(Painter& painter, const PaintState& state) const override;
    bool covers(Point point) const override { return graphics.covers(point); }
    std::size_t revision() const override { return graphics.revision(); }
};

}  // namespace voidhop
