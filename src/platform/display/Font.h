#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Bytes.h"
#include "platform/core/Geometry.h"

struct _cairo;
struct _cairo_font_face;
struct FT_FaceRec_;

namespace voidhop {

/// A font of the asset library. Its measures do not depend on the display's scale, so a text breaks
/// and fits alike on every screen. Fonts are loaded once and kept.
class Font {
public:
    /// Throws `std::out_of_range` when the library has no such font.
    static Font& named(const std::string& name);

    /// As fractions of the size.
    double ascent() const;
    double lineHeight() const;

    double width(std::string_view text, double size, double letterSpacing);
    /// Adds the outlines of one line of text to the context's path.
    void trace(_cairo* context, std::string_view text, Point baseline, double size,
               double letterSpacing);

private:
    struct Glyph {
        unsigned index;
        double advance;
    };

    explicit Font(ByteView file);
    const Glyph& glyph(char32_t character);

    FT_FaceRec_* face_ = nullptr;
    _cairo_font_face* cairoFace_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace voidhop
