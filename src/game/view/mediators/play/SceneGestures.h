#pragma once

#include "game/view/mediators/play/SceneFeed.h"

namespace voidhop {

/// What fingers and the wheel do on a level. Holding a body makes it the ship's target for as long
/// as the finger stays down; anything else moves the camera. Positions are stage pixels.
class SceneGestures {
public:
    SceneGestures(PlayScene& scene, const SceneFeed& feed, Injector& injector)
        : scene_(scene), feed_(feed), injector_(injector) {}

    /// Off, a body is no different from empty space.
    bool controlsEnabled = true;

    /// The sprite under the finger, or null.
    std::shared_ptr<BodySpriteBase> asteroidLocked() const { return asteroidLocked_.lock(); }

    /// `target` is what was hit: a body's sprite, a part of one, anything else or nothing.
    void press(Point at, DisplayObject* target);
    void move(Point to);
    void release(Point at);

    /// Two fingers are down. They zoom about the point that lay between them at first.
    void pinch(Point first, Point second);
    /// Fewer or more are down now; a drag that was under way goes on from `finger`.
    void endPinch(Point finger);
    void wheel(Point at, int delta);

    /// Tells whoever listens where the camera stands.
    void reportCamera();

private:
    struct Pinch {
        double zoomStartDistance;
        Point zoomStartPoint;
        double zoomStartLevel;
    };

    bool windowCovers(Point point) const;
    void hold(const std::shared_ptr<BodySpriteBase>& sprite);
    void letGo();

    PlayScene& scene_;
    const SceneFeed& feed_;
    Injector& injector_;
    std::weak_ptr<BodySpriteBase> asteroidLocked_;
    bool dragged_ = false;
    std::optional<Pinch> pinch_;
};

}  // namespace voidhop
