#pragma once

#include "platform/display/Color.h"
#include "support/ferrolis/utils/NumberUtils.h"

namespace voidhop {

/// A colour as four channels from 0 to 255.
struct RGBA final {
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;
    std::uint32_t a = 255;

    /// 0xRRGGBB
    std::uint32_t color24() const { return r << 16 | g << 8 | b; }
    /// 0xAARRGGBB
    std::uint32_t color32() const { return a << 24 | color24(); }
    void setColor32(std::uint32_t argb) {
        *this = {argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24};
    }
    /// The opacity, from 0 to 1.
    double af() const { return a / 255.0; }
    /// "AARRGGBB"
    std::string hexString() const { return NumberUtils::getNumberAsHexString(color32(), 8, false); }

    Color color() const { return {color24(), af()}; }
};

}  // namespace voidhop
