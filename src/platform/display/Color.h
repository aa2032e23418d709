#pragma once

#include <cstdint>

namespace voidhop {

/// A colour as 0xRRGGBB, and its opacity.
struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;

    double red() const { return (rgb >> 16 & 0xFF) / 255.0; }
    double green() const { return (rgb >> 8 & 0xFF) / 255.0; }
    double blue() const { return (rgb & 0xFF) / 255.0; }

    bool operator==(const Color&) const = default;
};

}  // namespace voidhop
