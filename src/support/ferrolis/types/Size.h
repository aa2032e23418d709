#pragma once

#include "platform/core/Geometry.h"

namespace voidhop {

/// A width and a height.
struct Size final {
    double width = 0;
    double height = 0;

    Rect rect() const { return {0, 0, width, height}; }
    void setRect(const Rect& rect) { *this = {rect.width, rect.height}; }

    bool operator==(const Size&) const = default;
};

}  // namespace voidhop
