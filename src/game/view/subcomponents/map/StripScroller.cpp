#include "game/view/subcomponents/map/StripScroller.h"

#include <algorithm>

#include "game/Settings.h"
#include "platform/app/Tween.h"
#include "platform/core/Numbers.h"

namespace voidhop {

namespace {

constexpr double SHORTEST_SNAP = 0.3;
/// A last step of the finger that is shorter than this is no flick.
constexpr double SHORTEST_FLICK = 20;
/// The share of its length that the last step loses in a second while the finger rests.
constexpr double FLICK_DECAY = 0.3;

}  // namespace

void StripScroller::jumpTo(int node) {
    offset_ = -node * ASTEROID_OFFSET;
    snap_.reset();
}

void StripScroller::snapTo(int node, double speed) {
    const double target = -node * ASTEROID_OFFSET;
    snap_ = Snap{offset_, target, std::max(SHORTEST_SNAP, std::abs(target - offset_) / speed)};
}

void StripScroller::drag(double dx) {
    lastStep_ = dx;
    speed_ = 0;
    moveBy(dx);
}

std::optional<int> StripScroller::release() {
    speed_ = std::clamp(lastStep_ * Settings::FRIM_TARGET_FPS, -SCROLL_SPEED_MAX, SCROLL_SPEED_MAX);
    if (coasting()) return std::nullopt;
    return align();
}

std::optional<int> StripScroller::update(double dt) {
    lastStep_ *= std::max(0.0, 1 - FLICK_DECAY * dt);
    if (std::abs(lastStep_) < SHORTEST_FLICK) lastStep_ = 0;

    if (std::abs(speed_) > SCROLL_SPEED_TERMINAL) {
        moveBy(speed_ * dt);
        speed_ = std::copysign(std::max(0.0, std::abs(speed_) - SCROLL_SPEED_DECCEL * dt), speed_);
        // A long frame can use up all the speed at once; the strip must still come to rest on a
        // node.
        if (!coasting()) return align();
    } else if (coasting()) {
        return align();
    } else if (snap_) {
        advanceSnap(dt);
    }
    return std::nullopt;
}

void StripScroller::moveBy(double dx) {
    offset_ = std::clamp(offset_ + dx, -std::max(0, nodeCount_ - 1) * ASTEROID_OFFSET, 0.0);
}

int StripScroller::align() {
    const int nearest = toInt(roundHalfUp(-offset_ / ASTEROID_OFFSET));
    snapTo(nearest, coasting() ? std::abs(speed_) : SNAP_SPEED);
    speed_ = 0;
    return nearest;
}

void StripScroller::advanceSnap(double dt) {
    offset_ = std::lerp(snap_->from, snap_->to, ease::quadOut(snap_->elapsed / snap_->duration));
    snap_->elapsed += dt;
    if (snap_->elapsed > snap_->duration) {
        offset_ = snap_->to;
        snap_.reset();
    }
}

}  // namespace voidhop
