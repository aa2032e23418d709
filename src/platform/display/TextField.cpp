/*
 * Lays text out into lines and draws them with Cairo. A setter that changes something empties the
 * line cache, and `lines` fills it again when a size, an origin or a drawing next needs it. Each
 * paragraph goes through `breakParagraph`, which turns to `breakWord` where the first word is
 * wider than the box. `paint` hands the field itself to the painter as a `Drawing`, and
 * `rasterize` traces the letters.
 */
#include "platform/display/TextField.h"

#include <cairo.h>

#include "platform/display/Font.h"
#include "platform/render/CairoPainter.h"

namespace voidhop {

TextField::TextField(TextFormat format, double boxWidth, double boxHeight)
    : format_(std::move(format)), box_{0, 0, boxWidth, boxHeight} {}

void TextField::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    invalidate();
}

void TextField::setFormat(TextFormat format) {
    if (format == format_) return;
    format_ = std::move(format);
    invalidate();
}

void TextField::setBox(double boxWidth, double boxHeight) {
    if (boxWidth == box_.width && boxHeight == box_.height) return;
    box_ = {0, 0, boxWidth, boxHeight};
    invalidate();
}

void TextField::invalidate() {
    lines_.clear();
    changed();
}

double TextField::measure(std::string_view text) const {
    return Font::named(format_.font).width(text, format_.size, format_.letterSpacing);
}

// Text that is not empty gives at least one line: a lone newline gives one empty line, and a
// newline at the very end of other text adds none.
const std::vector<TextField::Line>& TextField::lines() const {
    if (!lines_.empty()) return lines_;
    for (std::string_view rest = text_; !rest.empty();) {
        const size_t length = std::min(rest.find('\n'), rest.size());
        breakParagraph(rest.substr(0, length));
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return lines_;
}

// Cuts at the last blank that still fits, and drops that blank. With a box 50 wide and characters
// 10 wide, "ab cde fg" gives "ab", since "ab cde" takes 60, then "cde", since "cde fg" takes 60
// too, then "fg".
void TextField::breakParagraph(std::string_view paragraph) const {
    while (format_.wordWrap && measure(paragraph) > box_.width) {
        // Searching from the second character keeps a leading blank from cutting off an empty
        // line.
        size_t cut = paragraph.find(' ', 1);
        if (cut == paragraph.npos || measure(paragraph.substr(0, cut)) > box_.width) {
            cut = breakWord(paragraph);
        } else {
            for (size_t next = cut; (next = paragraph.find(' ', next + 1)) != paragraph.npos;) {
                if (measure(paragraph.substr(0, next)) > box_.width) break;
                cut = next;
            }
        }
        lines_.push_back(
            {std::string(paragraph.substr(0, cut)), measure(paragraph.substr(0, cut))});
        paragraph.remove_prefix(cut);
        if (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
    }
    lines_.push_back({std::string(paragraph), measure(paragraph)});
}

/// Where a word too long for a line leaves it: after its last whole character that fits, and
/// after the first one at least. Widths add up character by character.
size_t TextField::breakWord(std::string_view word) const {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx: of C3 A9, C3 starts a
    // character and A9 continues it, so no cut falls between them.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    double width = 0;
    size_t end = 0;
    while (end < word.size()) {
        size_t next = end + 1;
        while (next < word.size() && !startsCharacter(word[next])) ++next;
        width += measure(word.substr(end, next - end));
        if (end > 0 && width > box_.width) break;
        end = next;
    }
    return end;
}

double TextField::lineHeight() const {
    return Font::named(format_.font).lineHeight() * format_.size + format_.leading;
}

double TextField::textWidth() const {
    double widest = 0;
    for (const Line& line : lines()) widest = std::max(widest, line.width);
    return widest;
}

double TextField::textHeight() const {
    // No leading follows the last line: three lines of 14, 2 of it leading, take 40.
    return lines().empty() ? 0 : lines().size() * lineHeight() - format_.leading;
}

Point TextField::lineOrigin(std::size_t index) const {
    const double top = format_.middle ? (box_.height - textHeight()) / 2 : 0;
    return {alignedStart(format_.align, box_.width, lines()[index].width),
            top + index * lineHeight()};
}

// Needs at least one line, since `lineOrigin(0)` reads the first; `paint` asks for no drawing
// while the text is empty.
Rect TextField::inkBounds() const {
    const Rect block{alignedStart(format_.align, box_.width, textWidth()), lineOrigin(0).y,
                     textWidth(), textHeight()};
    // Accents on capitals rise above the line.
    return block.grown(format_.size / 4);
}

void TextField::paint(Painter& painter, const PaintState& state) const {
    if (!text_.empty() && format_.size > 0) painter.drawDrawing(*this, state);
}

void TextField::rasterize(cairo_t* context) const {
    Font& font = Font::named(format_.font);
    double left, top, right, bottom;
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    cairo_new_path(context);
    for (size_t i = 0; i < lines().size(); ++i) {
        Point baseline = lineOrigin(i) + Point{0, font.ascent() * format_.size};
        // Skips lines well outside the clip, with room for the parts of letters below and above a
        // baseline: at size 12 and a clip from 100 to 200, baselines from 88 to 224 are traced.
        if (baseline.y < top - format_.size || baseline.y > bottom + 2 * format_.size) continue;
        // Letters are crisp when they stand on a row of pixels.
        cairo_user_to_device(context, &baseline.x, &baseline.y);
        baseline.y = std::round(baseline.y);
        cairo_device_to_user(context, &baseline.x, &baseline.y);
        font.trace(context, lines()[i].text, baseline, format_.size, format_.letterSpacing);
    }
    setSource(context, {format_.color});
    cairo_fill(context);
}

}  // namespace voidhop
