#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Drawing.h"

namespace voidhop {

enum class Align { Left, Center, Right };

/// Where something of that width begins in a box.
inline double alignedStart(Align align, double boxWidth, double width) {
    return align == Align::Left ? 0 : (boxWidth - width) / (align == Align::Center ? 2 : 1);
}

struct TextFormat {
    /// A font of the asset library.
    std::string font = "Font2";
    double size = 12;
    std::uint32_t color = 0x000000;
    Align align = Align::Left;
    /// Centres the lines between the top and the bottom of the box.
    bool middle = false;
    /// Breaks lines at blanks, and a word too long for a line between two of its characters.
    bool wordWrap = false;
    /// Extra pixels between lines, and between letters.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text in a box whose top-left corner is the origin. Text that does not fit runs over.
class TextField : public DisplayObject, private Drawing {
public:
    explicit TextField(TextFormat format = {}, double boxWidth = 100, double boxHeight = 100);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);

    /// Changes the box, where `setWidth` and `setHeight` would stretch the letters.
    void setBox(double boxWidth, double boxHeight);

    /// The size of the laid-out lines.
    double textWidth() const;
    double textHeight() const;
    /// The width that a piece of one line has in this field's format.
    double measure(std::string_view text) const;

    Rect localBounds() const override { return box_; }

protected:
    void paint(Painter& painter, const PaintState& state) const override;
    std::size_t revision() const override { return Drawing::revision(); }

private:
    struct Line {
        std::string text;
        double width;
    };

    Rect inkBounds() const override;
    void rasterize(_cairo* context) const override;
    const std::vector<Line>& lines() const;
    void breakParagraph(std::string_view paragraph) const;
    std::size_t breakWord(std::string_view word) const;
    double lineHeight() const;
    Point lineOrigin(std::size_t index) const;
    void invalidate();

    std::string text_;
    TextFormat format_;
    Rect box_;
    mutable std::vector<Line> lines_;
};

}  // namespace voidhop
