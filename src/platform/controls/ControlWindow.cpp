/*
 * Builds a window from a title bar and a content container and moves it with the pointer. A press
 * on the bar stores the point gripped, and a move with the button down then brings that point back
 * under the pointer, within the stage's limits.
 */
#include "platform/controls/ControlWindow.h"

#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

constexpr double TITLE_INDENT = 6;

}  // namespace

ControlWindow::ControlWindow(std::string_view title)
    : titleBar_(add<Sprite>()),
      title_(titleBar_->add<TextField>(theme::caption(Align::Left))),
      content_(add<Container>()) {
    setTitle(title);
    title_->x = TITLE_INDENT;
    content_->y = TITLE_BAR_HEIGHT;
    listeners_ += on(PointerEvent::WHEEL, [](PointerEvent& wheel) { wheel.stopPropagation(); });
    listeners_ += titleBar_->on(PointerEvent::PRESS, [this](const PointerEvent& press) {
        grip_ = globalToLocal(press.position);
    });
    listeners_ += titleBar_->on(PointerEvent::MOVE, [this](const PointerEvent& move) {
        if (move.buttonDown && draggable && stage()) dragTo(move.position);
    });
}

void ControlWindow::dragTo(Point pointer) {
    // Some of the title bar stays on the stage, to drag it back by.
    const Point held{std::clamp(pointer.x, 0.0, stage()->stageWidth()),
                     std::clamp(pointer.y, grip_.y, stage()->stageHeight() - TITLE_BAR_HEIGHT)};
    // On a stage 600 high with a grip 5 down, a pointer at -30 is held at 5 and one at 600 is held
    // at 580.
    const Point corner = parent()->globalToLocal(held) - grip_;
    setPosition({std::round(corner.x), std::round(corner.y)});
}

void ControlWindow::redraw() {
    drawBox(theme::PANEL, theme::EDGE);
    // One pixel in from the box, with a radius one smaller to match, so the edge stays visible
    // around the bar.
    const Rect bar{1, 1, size().x - 2, TITLE_BAR_HEIGHT - 1};
    titleBar_->graphics.clear();
    titleBar_->graphics.fill(Path2D::roundRect(bar, theme::CORNER_RADIUS - 1), theme::TITLE_BAR);
    title_->setBox(size().x - 2 * TITLE_INDENT, TITLE_BAR_HEIGHT);
}

}  // namespace voidhop
