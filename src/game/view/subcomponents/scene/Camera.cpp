#include "game/view/subcomponents/scene/Camera.h"

#include <algorithm>

namespace voidhop {
namespace {

/// A forced scroll with less than this left to go, or to gain, is over. Screen pixels.
constexpr double SCROLL_TOLERANCE = 2;

/// `start` and `length` are those of the level along one axis, as zoomed.
double truncateAxis(double offset, double start, double length, double screen) {
    if (length < screen) return (screen - length) / 2 - start;
    return std::max(std::min(offset, Camera::BORDER_MARGIN - start),
                    screen - Camera::BORDER_MARGIN - start - length);
}

}  // namespace

Point Camera::junkOffset() const {
    const Point levelSize{border.width, border.height};
    return -(offset_ + (levelSize * zoom_ - screenSize) / 2) * junkParallax;
}

void Camera::reset() {
    offset_ = prevDrag_ = {};
    zoom_ = 1;
    moved.dispatch();
    zoomed.dispatch();
}

void Camera::updateZoom(double zoom, std::optional<Point> anchor) {
    const Point onScreen = anchor.value_or(screenSize / 2);
    const Point inLevel = toLevel(onScreen);
    if (!std::isnan(zoom)) zoom_ = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    offset_ = onScreen - inLevel * zoom_;
    updateDrag();
    zoomed.dispatch();
}

void Camera::setView(Point center, double zoom) {
    updateZoom(zoom);
    offset_ = screenSize / 2 - center * zoom_;
    updateDrag();
}

void Camera::updateDrag(Point by, bool forceClamp) {
    offset_ = offset_ + by;
    if (borderApply || forceClamp) offset_ = truncateLayerOffset(offset_);
    moved.dispatch();
}

Point Camera::truncateLayerOffset(Point offset) const {
    return {truncateAxis(offset.x, border.x * zoom_, border.width * zoom_, screenSize.x),
            truncateAxis(offset.y, border.y * zoom_, border.height * zoom_, screenSize.y)};
}

void Camera::dragMove(Point to) {
    updateDrag(to - prevDrag_);
    prevDrag_ = to;
}

void Camera::updateScroll(double speedFactor) {
    const Point remaining = screenSize / 2 - toScreen(pendingScroll.value());
    const double distance = remaining.length();
    if (distance < SCROLL_TOLERANCE) return pendingScroll.reset();

    const Point wanted = remaining * std::min(1.0, SCROLL_SPEED * speedFactor / distance);
    const Point before = offset_;
    updateDrag(wanted);
    // A very short frame gains little too, without the border having stopped anything.
    const bool heldBack = offset_ != before + wanted;
    if (heldBack && (offset_ - before).length() < SCROLL_TOLERANCE) pendingScroll.reset();
}

}  // namespace voidhop
