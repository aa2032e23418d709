/*
 * Edits a line held twice: as `characters_`, which the caret and the anchor index, and as UTF-8 in
 * `field_`, which measures and shows it. Code that changes one must change the other. Editing
 * keys, typing and presses come down to `moveCaret` or `replaceSelection`, and these end in
 * `redraw`, which slides the text and draws the marks.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>

#include "platform/controls/Theme.h"

namespace voidhop {
namespace {

constexpr double PADDING = 4;
constexpr double CARET_WIDTH = 1;
constexpr double CARET_INSET = 2;

}  // namespace

TextInput::TextInput()
    : viewport_(add<Sprite>()), field_(viewport_->add<TextField>(theme::text())) {
    mouseChildren = false;
    viewport_->x = PADDING;
    listeners_ += on(PointerEvent::PRESS, [this](const PointerEvent& press) { onPress(press); });
    listeners_ += on(PointerEvent::MOVE, [this](const PointerEvent& move) {
        if (move.buttonDown && dragSelects_) moveCaret(indexAt(move.position), true);
    });
    listeners_ += on(KeyEvent::DOWN, [this](KeyEvent& event) {
        if (hasFocus()) onKey(event);
    });
    listeners_ += on(KeyEvent::TEXT, [this](const KeyEvent& event) {
        if (hasFocus()) type(event.text);
    });
}

void TextInput::setText(std::string_view text) {
    characters_ = decodeUtf8(text);
    field_->setText(text);
    onFocusChanged();
}

void TextInput::onFocusChanged() {
    // The anchor stays at 0: with the focus everything is selected, without it the caret returns
    // to the start. `setText` relies on this too, as old indices could lie past the new text.
    anchor_ = 0;
    moveCaret(hasFocus() ? characters_.size() : 0, true);
}

void TextInput::onPress(const PointerEvent& press) {
    // Read before the focus is taken, so the press that brings the focus leaves everything
    // selected, even if it turns into a drag.
    dragSelects_ = hasFocus();
    if (hasFocus()) moveCaret(indexAt(press.position), press.shiftKey);
    takeFocus();
}

void TextInput::onKey(KeyEvent& event) {
    const std::size_t before = caret_ - (caret_ > 0);
    const std::size_t after = caret_ + (caret_ < characters_.size());
    const bool selecting = event.shiftKey;
    const bool leavesSelection = caret_ != anchor_ && !selecting;
    switch (event.keyCode) {
        case key::LEFT:
            // With the caret at 5 and the anchor at 2, Left goes to 2 and Right to 5, without a
            // further step.
            return moveCaret(leavesSelection ? std::min(caret_, anchor_) : before, selecting);
        case key::RIGHT:
            return moveCaret(leavesSelection ? std::max(caret_, anchor_) : after, selecting);
        case key::HOME: return moveCaret(0, selecting);
        case key::END: return moveCaret(characters_.size(), selecting);
        case key::BACKSPACE:
        case key::DELETE:
            // With nothing selected, the caret steps off the anchor to select one character: from
            // 3, Backspace takes 2 to 3 and Delete 3 to 4. Where there is no character to take,
            // the range stays empty.
            if (caret_ == anchor_) caret_ = event.keyCode == key::DELETE ? after : before;
            return replaceSelection({});
        case key::ENTER: return entered.dispatch();
        case key::BACK: event.stopPropagation(); return dropFocus();
    }
}

void TextInput::type(std::string_view typed) {
    Characters printable = decodeUtf8(typed);
    // Control characters such as Tab are dropped; if nothing else was typed, the selection
    // survives.
    std::erase_if(printable, [](char32_t character) { return character < U' '; });
    if (!printable.empty()) replaceSelection(printable);
}

void TextInput::moveCaret(std::size_t to, bool selecting) {
    caret_ = to;
    if (!selecting) anchor_ = to;
    redraw();
}

void TextInput::replaceSelection(const Characters& replacement) {
    const auto [from, to] = std::minmax({caret_, anchor_});
    characters_.replace(from, to - from, replacement);
    field_->setText(encodeUtf8(characters_));
    moveCaret(from + replacement.size(), false);
}

double TextInput::offsetOf(std::size_t index) const {
    return field_->measure(encodeUtf8(characters_.substr(0, index)));
}

std::size_t TextInput::indexAt(Point stagePoint) const {
    const double offset = field_->globalToLocal(stagePoint).x;
    std::size_t index = 0;
    // A character counts as passed once the point is beyond its middle: with widths of 10, 12
    // gives index 1 and 16 gives 2.
    while (index < characters_.size() && (offsetOf(index) + offsetOf(index + 1)) / 2 < offset) {
        ++index;
    }
    return index;
}

void TextInput::redraw() {
    drawBox(theme::WELL, hasFocus() ? theme::ACCENT : theme::FAINT_EDGE);

    // The text slides just far enough to keep the caret in sight, and never past its own end.
    const double shown = std::max(size().x - 2 * PADDING, CARET_WIDTH);
    const double caret = std::round(offsetOf(caret_));
    const double end = std::round(offsetOf(characters_.size()));
    // Showing 100 of a text 150 long, a caret at the end needs a scroll of 51; cut the text to 120
    // and it falls to 21. For a short text this bound is negative, and the 0 below wins.
    scroll_ = std::min({scroll_, caret, end + CARET_WIDTH - shown});
    scroll_ = std::max({scroll_, caret + CARET_WIDTH - shown, 0.0});
    viewport_->scrollRect = Rect{scroll_, 0, shown, size().y};
    field_->setBox(shown, size().y);

    Graphics& marks = viewport_->graphics;
    marks.clear();
    if (!hasFocus()) return;
    const auto [from, to] = std::minmax({caret, std::round(offsetOf(anchor_))});
    const double height = size().y - 2 * CARET_INSET;
    // Drawn in text coordinates, without taking off `scroll_`, as the viewport itself scrolls; the
    // caret comes last to lie on top.
    marks.fill(Path2D::rect({from, CARET_INSET, to - from, height}), theme::SELECTED_TEXT);
    marks.fill(Path2D::rect({caret, CARET_INSET, CARET_WIDTH, height}), theme::ACCENT);
}

}  // namespace voidhop
