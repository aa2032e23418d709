#include "game/view/components/Overlays.h"

#include "platform/display/Stage.h"

namespace voidhop {

namespace {

constexpr double CONSOLE_MARGIN = 30;
constexpr double CONSOLE_FONT_SIZE = 12;
/// Sets the lines off from the editor's panels, over which they run.
constexpr Color CONSOLE_BACKDROP{0x000000, 0.85};

std::string_view lastLines(std::string_view text, double count) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    for (std::size_t start = text.size(); start > 0; --start) {
        if (text[start - 1] == '\n' && --count <= 0) return text.substr(start);
    }
    return text;
}

}  // namespace

void ErrorView::init() {
    ignorePointer();
    errorTf_ = add<TextField>(TextFormat{
        .font = "Verdana", .size = CONSOLE_FONT_SIZE, .color = 0xB0B0B0, .wordWrap = true});
    errorTf_->x = CONSOLE_MARGIN;
}

void ErrorView::destroy() {
    graphics.clear();
    removeChildren();
    errorTf_.reset();
}

void ErrorView::setErrorText(std::string_view text) {
    const double width = stage()->stageWidth() - 2 * CONSOLE_MARGIN;
    const double height = stage()->stageHeight();
    // The log only grows; what has run off the top of the stage need not be laid out.
    const std::string_view shown = lastLines(text, height / CONSOLE_FONT_SIZE);
    if (shown != errorTf_->text() || width != errorTf_->width()) {
        errorTf_->setText(shown);
        errorTf_->setBox(width, height);
    }
    errorTf_->y = height - CONSOLE_MARGIN - errorTf_->textHeight();

    const Rect lines{CONSOLE_MARGIN, errorTf_->y, width, errorTf_->textHeight()};
    graphics.clear();
    graphics.fill(Path2D::rect(lines.grown(CONSOLE_FONT_SIZE)), CONSOLE_BACKDROP);
}

void TallyoView::init() {
    tallyoLayer = add<Clip>("TallyoAd");
    visible = false;
}

}  // namespace voidhop
