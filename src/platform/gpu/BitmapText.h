#pragma once

#include <map>

#include "platform/display/TextField.h"
#include "platform/gpu/Texture.h"

namespace voidhop::gpu {

/// A glyph sheet with the XML description of its glyphs.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        Point offset;
        double advance = 0;
    };

    BitmapFont(const Texture& sheet, std::string_view description);

    std::string family;
    double lineHeight = 0;
    std::map<char, Glyph> glyphs;
};

/// One line in a font that is registered with the scene, at the font's own size, centred between
/// the top and the bottom of its box.
class BitmapText : public DisplayObject {
public:
    BitmapText(double boxWidth, double boxHeight, std::string fontFamily);

    std::string text;
    std::uint32_t color = 0xFFFFFF;
    Align align = Align::Left;

    Rect localBounds() const override { return box_; }

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Rect box_;
    std::string fontFamily_;
};

}  // namespace voidhop::gpu
