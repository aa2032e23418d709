/*
 * Shows part of the content by giving it a `scrollRect`, with a thumb that mirrors the position.
 * Wheel, bar presses and drags end in `scrollTo`, which clamps the position and places the thumb.
 * `redraw` measures the content first, since the bar, the thumb and the clamping depend on its
 * width.
 */
#include "platform/controls/ScrollPane.h"

#include "platform/controls/Theme.h"
#include "platform/display/InputEvents.h"

namespace voidhop {
namespace {

constexpr double BAR_HEIGHT = 14;
constexpr double THUMB_INSET = 2;
constexpr double PIXELS_PER_WHEEL_DELTA = 35;

}  // namespace

ScrollPane::ScrollPane(Color background)
    : background_(background),
      content_(add<Container>()),
      bar_(add<Sprite>()),
      thumb_(bar_->add<Sprite>()) {
    bar_->mouseChildren = false;
    bar_->handCursor = true;
    listeners_ += bar_->on(PointerEvent::PRESS, [this](const PointerEvent& press) {
        onBarPress(globalToLocal(press.position).x);
    });
    listeners_ += bar_->on(PointerEvent::MOVE, [this](const PointerEvent& move) {
        if (move.buttonDown) moveThumbTo(globalToLocal(move.position).x - grip_);
    });
    listeners_ += on(PointerEvent::WHEEL, [this](const PointerEvent& wheel) {
        scrollTo(scroll_ - wheel.wheelDelta * PIXELS_PER_WHEEL_DELTA);
    });
}

double ScrollPane::overflow() const {
    return std::max(contentWidth_ - size().x, 0.0);
}

double ScrollPane::thumbWidth() const {
    // The thumb takes the share of the bar that the pane shows of the content: 200 of 800 gives
    // 50. It is drawn only while the content overflows, which keeps the divisor above 0.
    return size().x * size().x / contentWidth_;
}

void ScrollPane::scrollTo(double left) {
    scroll_ = std::clamp(std::round(left), 0.0, overflow());
    content_->scrollRect = Rect{scroll_, 0, size().x, size().y};
    if (bar_->visible) thumb_->x = scroll_ / contentWidth_ * size().x;
}

void ScrollPane::onBarPress(double at) {
    const bool onThumb = at >= thumb_->x && at <= thumb_->x + thumbWidth();
    // A press beside the thumb grips it by the middle, so it jumps to the pointer as far as the
    // ends allow.
    grip_ = onThumb ? at - thumb_->x : thumbWidth() / 2;
    moveThumbTo(at - grip_);
}

void ScrollPane::moveThumbTo(double left) {
    // The reverse of the thumb's placing in `scrollTo`: in a pane of 200 over 800, a thumb at 30
    // means a scroll of 120.
    scrollTo(left / size().x * contentWidth_);
}

void ScrollPane::redraw() {
    graphics.clear();
    graphics.fill(Path2D::rect(box()), background_);

    contentWidth_ = std::ceil(content_->localBounds().right());
    bar_->visible = overflow() > 0;
    if (bar_->visible) {
        bar_->y = size().y - BAR_HEIGHT;
        bar_->graphics.clear();
        bar_->graphics.fill(Path2D::rect({0, 0, size().x, BAR_HEIGHT}), theme::TITLE_BAR);
        const Rect thumb = Rect{0, 0, thumbWidth(), BAR_HEIGHT}.grown(-THUMB_INSET);
        thumb_->graphics.clear();
        thumb_->graphics.fill(Path2D::roundRect(thumb, BAR_HEIGHT), theme::EDGE);
    }
    // Content or pane may have changed size, so the old position is clamped anew.
    scrollTo(scroll_);
}

}  // namespace voidhop
