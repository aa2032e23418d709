#pragma once

#include "platform/core/EventDispatcher.h"
#include "support/ferrolis/types/Size.h"

namespace voidhop {

/// A display object that is placed and sized with whole points, sizes and rectangles.
class IQ {
public:
    virtual ~IQ() = default;

    /// The object itself, for listening to it.
    virtual EventDispatcher& events() = 0;
    virtual void destroy() = 0;

    virtual void setPosition(Point position) = 0;
    virtual void setSize(Size size) = 0;
    virtual void setPositionAndSize(const Rect& rect) = 0;

    virtual Point position() const = 0;
    /// On the stage.
    virtual Point globalPosition() const = 0;
    virtual Size size() const = 0;
    virtual Rect positionAndSize() const = 0;
};

}  // namespace voidhop
