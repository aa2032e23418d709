/*
 * Draws the box that controls share and keeps one focus per stage. The stage refers weakly to the
 * holder, which in turn listens for presses outside itself. Taking the focus sets up both, and
 * dropping it undoes both before `onFocusChanged` runs.
 */
#include "platform/controls/Control.h"

#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"

namespace voidhop {

void Control::setSize(double width, double height) {
    size_ = {width, height};
    redraw();
}

bool Control::isShown() const {
    for (const DisplayObject* around = this; around; around = around->parent()) {
        if (!around->visible) return false;
    }
    return stage() != nullptr;
}

bool Control::hasFocus() const {
    return isShown() && stage()->focus.lock().get() == this;
}

void Control::takeFocus() {
    if (!isShown() || hasFocus()) return;
    // The former holder goes first, so that it stops listening for presses and hears of its loss.
    if (const auto former = std::dynamic_pointer_cast<Control>(stage()->focus.lock())) {
        former->dropFocus();
    }
    stage()->focus = weak_from_this();
    pressElsewhere_ = stage()->on(PointerEvent::PRESS, [this](const PointerEvent& press) {
        if (!contains(*press.target)) dropFocus();
    });
    onFocusChanged();
}

void Control::dropFocus() {
    pressElsewhere_.disconnect();
    // Another control may hold the focus by now, or this one may have left the stage.
    if (stage() && stage()->focus.lock().get() == this) stage()->focus.reset();
    onFocusChanged();
}

void Control::drawBox(Color fill, Color edge) {
    graphics.clear();
    graphics.fill(Path2D::roundRect(box(), theme::CORNER_RADIUS), fill);
    // Half a pixel in, so that the line covers one row of pixels and not half of two.
    graphics.stroke(Path2D::roundRect(box().grown(-0.5), theme::CORNER_RADIUS), 1, edge);
}

}  // namespace voidhop
