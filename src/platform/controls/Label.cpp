#include "platform/controls/Label.h"

#include "platform/controls/Theme.h"

namespace voidhop {
namespace {

constexpr double LEADING = 2;
constexpr double BLOCK_MARGIN = 8;

}  // namespace

Label::Label(std::string_view text, double boxWidth, double boxHeight)
    : TextField(theme::text(), boxWidth, boxHeight) {
    setText(text);
}

TextBlock::TextBlock(std::string_view text) {
    TextFormat format = theme::text();
    format.leading = LEADING;
    setFormat(format);
    setText(text);
    // The lines are centred in the box's height; across, the margin is made by moving them in.
    pivot.x = -BLOCK_MARGIN;
    setBox(std::ceil(textWidth()) + 2 * BLOCK_MARGIN, std::ceil(textHeight()) + 2 * BLOCK_MARGIN);
}

}  // namespace voidhop
