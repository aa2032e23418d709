/*
 * Loads each named font once and measures text in fractions of the em, multiplied by the size only
 * when used. `width` and `trace` take their advances from the same glyph cache, so measured and
 * drawn text agree.
 */
#include "platform/display/Font.h"

#include <cairo-ft.h>
#include <freetype/ftadvanc.h>

#include <map>
#include <stdexcept>

#include "platform/core/Characters.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {

Font& Font::named(const std::string& name) {
    // Never destroyed: Cairo's own caches refer to the faces until the process ends.
    static auto& fonts = *new std::map<std::string, Font>;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    const auto file = AssetLibrary::font(name);
    if (!file) throw std::out_of_range("the asset library has no font " + name);
    // Map entries never move, so the returned reference stays valid. `Font` has no destructor, so
    // the temporary can go without releasing the face that the entry now uses.
    return fonts.emplace(name, Font(*file)).first->second;
}

Font::Font(ByteView file) {
    static FT_Library library = nullptr;
    // FreeType is started once, by the first font. It does not copy the file's bytes, so they must
    // remain in memory as long as the face.
    if ((!library && FT_Init_FreeType(&library) != 0) ||
        FT_New_Memory_Face(library, file.data(), std::ssize(file), 0, &face_) != 0) {
        throw std::runtime_error("a built-in font cannot be read");
    }
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, FT_LOAD_NO_HINTING);
}

double Font::ascent() const {
    // An ascender of 800 in an em of 1000 units gives 0.8, or 16 at size 20.
    return static_cast<double>(face_->ascender) / face_->units_per_EM;
}

double Font::lineHeight() const {
    return static_cast<double>(face_->height) / face_->units_per_EM;
}

const Font::Glyph& Font::glyph(char32_t character) {
    if (character == '\t') character = ' ';
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        FT_Fixed advance = 0;
        // Unscaled advances come in font units, free of rounding to any pixel size. A character
        // the font lacks has index 0, the missing-glyph shape, and is measured as that.
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<double>(advance) / face_->units_per_EM};
    }
    return entry->second;
}

double Font::width(std::string_view text, double size, double letterSpacing) {
    // Spacing belongs only between characters, so one is taken off in advance: three advances of 5
    // with spacing 2 give -2 + 3 * 7 = 19.
    double total = text.empty() ? 0 : -letterSpacing;
    for (const char32_t c : decodeUtf8(text)) total += glyph(c).advance * size + letterSpacing;
    return total;
}

void Font::trace(cairo_t* context, std::string_view text, Point baseline, double size,
                 double letterSpacing) {
    std::vector<cairo_glyph_t> run;
    for (const char32_t character : decodeUtf8(text)) {
        const Glyph& next = glyph(character);
        run.push_back({next.index, baseline.x, baseline.y});
        baseline.x += next.advance * size + letterSpacing;
    }
    // As outlines, since Cairo would move each glyph to a whole pixel and spoil the spacing.
    cairo_set_font_face(context, cairoFace_);
    cairo_set_font_size(context, size);
    cairo_glyph_path(context, run.data(), static_cast<int>(run.size()));
}

}  // namespace voidhop
