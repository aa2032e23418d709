#pragma once

#include <algorithm>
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

/// From 0xAARRGGBB to the form that is drawn, with the colours multiplied by alpha.
inline std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0xFF) return argb;
    const auto channel = [=](int shift) {
        return ((argb >> shift & 0xFF) * alpha + 127) / 255 << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

inline std::uint32_t unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return 0;
    const auto channel = [=](int shift) {
        return std::min(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255u) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace voidhop
