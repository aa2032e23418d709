/*
 * Reads a bitmap font's description into glyphs cut from its sheet, and draws one line of text
 * with them. `BitmapFont` walks the XML once from front to back. `BitmapText` looks its font up by
 * family in the current scene at every paint, and draws nothing while there is no scene or no such
 * font.
 */
#include "platform/gpu/BitmapText.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/Scene.h"
#include "platform/render/Painter.h"

namespace voidhop::gpu {
namespace {

/// The text of the next element of that name, which is taken off `xml`; empty when there is none.
std::string_view takeElement(std::string_view& xml, const std::string& name) {
    // The blank after the name keeps a search for `char` from stopping at `chars`. With no match,
    // all of `xml` is used up, which ends the caller's loop.
    const size_t start = std::min(xml.find("<" + name + " "), xml.size());
    const size_t end = std::min(xml.find('>', start), xml.size());
    const std::string_view element = xml.substr(start, end - start);
    xml.remove_prefix(end);
    return element;
}

std::string_view attribute(std::string_view element, const std::string& name) {
    // The blank in front keeps `x` from matching the end of a longer name such as `max`.
    const std::string opening = " " + name + "=\"";
    const size_t start = element.find(opening);
    if (start == element.npos) return {};
    element.remove_prefix(start + opening.size());
    return element.substr(0, element.find('"'));
}

}  // namespace

// Each search drops what it passes, so `info` must come before `common`, and `common` before the
// `char` elements.
BitmapFont::BitmapFont(const Texture& sheet, std::string_view description) {
    family = attribute(takeElement(description, "info"), "face");
    lineHeight = parseNumber(attribute(takeElement(description, "common"), "lineHeight"));
    for (std::string_view element; !(element = takeElement(description, "char")).empty();) {
        const auto number = [&](const char* name) { return parseNumber(attribute(element, name)); };
        glyphs[static_cast<char>(toInt(number("id")))] = {
            sheet.region({number("x"), number("y"), number("width"), number("height")}),
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
    }
}

BitmapText::BitmapText(double boxWidth, double boxHeight, std::string fontFamily)
    : box_{0, 0, boxWidth, boxHeight}, fontFamily_(std::move(fontFamily)) {}

void BitmapText::paint(Painter& painter, const PaintState& state) const {
    const BitmapFont* font = Scene::current() ? Scene::current()->font(fontFamily_) : nullptr;
    if (!font) return;

    // The whole width must be known before the first glyph can be placed, so glyphs are gathered
    // first and drawn after. Characters that the font lacks take no room.
    std::vector<const BitmapFont::Glyph*> line;
    double lineWidth = 0;
    for (const char character : text) {
        const auto glyph = font->glyphs.find(character);
        if (glyph == font->glyphs.end()) continue;
        line.push_back(&glyph->second);
        lineWidth += glyph->second.advance;
    }
    Point pen{std::floor(alignedStart(align, box_.width, lineWidth)),
              std::floor((box_.height - font->lineHeight) / 2)};
    for (const auto* glyph : line) {
        const Point corner = pen + glyph->offset;
        const Rect place{corner.x, corner.y, glyph->texture.width(), glyph->texture.height()};
        glyph->texture.paint(painter, {cornersOf(place), cornersOf({0, 0, 1, 1}), {color}}, state);
        pen.x += glyph->advance;
    }
}

}  // namespace voidhop::gpu
