#pragma once

#include <optional>

#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

namespace voidhop {

/// Which part of the level is on screen: a level point shows at `offset` + `zoom` × the point.
class Camera {
public:
    static constexpr double MIN_ZOOM = 0.2;
    static constexpr double MAX_ZOOM = 1;
    /// Screen pixels a frame.
    static constexpr double SCROLL_SPEED = 30;
    /// Screen pixels that may be seen beyond each side of the border.
    static constexpr double BORDER_MARGIN = 250;

    /// Sent after every change; a change of zoom sends `zoomed` as well.
    Signal<> moved;
    Signal<> zoomed;

    // These take effect with the next move.
    Point screenSize{1024, 768};
    Rect border;
    /// Off, the camera may leave the level, as it does in the editor.
    bool borderApply = true;
    /// 0 moves the junk with the level; more makes it seem further away.
    double junkParallax = 0;

    /// The level point that a forced scroll is bringing to the middle of the screen.
    std::optional<Point> pendingScroll;

    Point offset() const { return offset_; }
    double zoom() const { return zoom_; }
    Point toScreen(Point levelPoint) const { return offset_ + levelPoint * zoom_; }
    Point toLevel(Point screenPoint) const { return (screenPoint - offset_) / zoom_; }
    /// How far the junk is shifted, in level pixels.
    Point junkOffset() const;
    LevelDragVO getLevelDragVO() const { return {offset_, junkOffset(), zoom_}; }

    /// Zoom 1, with the level's origin in the screen's corner whatever the border.
    void reset();
    /// What lies under the anchor, by default the middle of the screen, stays there.
    void updateZoom(double zoom, std::optional<Point> anchor = {});
    void setView(Point center, double zoom);
    /// Pans by screen pixels. With `forceClamp` the border holds even while it is not applied.
    void updateDrag(Point by = {}, bool forceClamp = false);
    /// The nearest offset that the border allows; a level smaller than the screen is centred.
    Point truncateLayerOffset(Point offset) const;

    void dragStart(Point at) { prevDrag_ = at; }
    void dragMove(Point to);

    void setScrollTarget(Point target) { pendingScroll = target; }
    /// One step of the forced scroll, which ends when it has arrived or the border stops it.
    void updateScroll(double speedFactor);

private:
    Point offset_;
    double zoom_ = 1;
    Point prevDrag_;
};

}  // namespace voidhop
