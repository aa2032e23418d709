/*
 * Keeps two flags, hovered and held, from the pointer's events and redraws whenever one is set; a
 * click, or Enter with the focus, dispatches `pushed`.
 */
#include "platform/controls/PushButton.h"

#include "platform/controls/Theme.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

PushButton::PushButton(std::string_view label)
    : label_(add<TextField>(theme::caption(Align::Center))) {
    name = label;
    label_->setText(label);
    handCursor = true;
    listeners_ += on(PointerEvent::OVER, [this] { setState(hovered_, true); });
    listeners_ += on(PointerEvent::OUT, [this] { setState(hovered_, false); });
    listeners_ += on(PointerEvent::PRESS, [this] { setState(held_, true); });
    listeners_ += on(PointerEvent::RELEASE, [this] { setState(held_, false); });
    listeners_ += on(PointerEvent::CLICK, [this] { pushed.dispatch(); });
    listeners_ += on(KeyEvent::DOWN, [this](const KeyEvent& event) {
        // `hasFocus` is false for a hidden button, so Enter cannot push one.
        if (event.keyCode == key::ENTER && hasFocus()) pushed.dispatch();
    });
}

void PushButton::setState(bool& state, bool on) {
    state = on;
    redraw();
}

void PushButton::redraw() {
    // The held colour shows only under the pointer: a held button that the pointer has left is
    // drawn as idle.
    const Color hoverFill = held_ ? theme::ACCENT : theme::BUTTON_OVER;
    drawBox(hovered_ ? hoverFill : theme::BUTTON, hasFocus() ? theme::ACCENT : theme::EDGE);
    label_->setBox(size().x, size().y);
}

}  // namespace voidhop
