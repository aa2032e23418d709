#pragma once

#include "game/signals/ValueObjects.h"
#include "platform/gpu/Nodes.h"

namespace voidhop {

/// The course that the ship will take: arrows along an orbit, and a dotted line from there to the
/// target's. In level coordinates.
class GpuPathGuide : public gpu::Sprite {
public:
    GpuPathGuide();

    /// Unless forced, redraws at most once a `PATH_UPDATE_PERIOD`, and never an unchanged circle.
    void update(const PathGuideVO& path, double zoom, bool forced = false);
    /// Seconds of game time.
    void updateTimer(double seconds);

private:
    /// All that decides how a circle looks.
    struct Key {
        int kind = -1;
        double radius = 0;
        Point center;
        double zoom = 0;

        bool operator==(const Key&) const = default;
    };

    void draw(const PathGuideVO& path);
    /// Arrows that lead up to the heading `end` over an angle of `sweep`.
    void drawArc(Point center, double signedRadius, double sweep, double end);
    void drawLine(Point from, Point to);
    void putDot(Point at, double angle);

    const gpu::Texture arrowTexture_;
    const std::shared_ptr<gpu::Image> line_;
    /// A pool, of which the first `dotsVisible_` are in use.
    std::vector<std::shared_ptr<gpu::Image>> dots_;
    std::size_t dotsVisible_ = 0;
    double timer_ = 0;
    Key prevHash_;
};

}  // namespace voidhop
