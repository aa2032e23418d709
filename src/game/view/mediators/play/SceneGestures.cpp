/*
 * Turns presses, moves, pinches and wheel turns into either a hold on a body or a movement of the
 * camera. A press decides between the two, and `dragged_` carries that choice to the moves and the
 * release. A scroll that the game has asked for takes precedence over panning and the wheel.
 */
#include "game/view/mediators/play/SceneGestures.h"

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"

namespace voidhop {
namespace {

// Fifteen wheel units span the whole range of zoom.
constexpr double ZOOM_PER_WHEEL_UNIT = (Camera::MAX_ZOOM - Camera::MIN_ZOOM) / 15;

// The object hit may be a part nested inside a sprite, so the search climbs through its parents. A
// null object gives null.
std::shared_ptr<BodySpriteBase> bodySpriteAround(DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (auto sprite = std::dynamic_pointer_cast<BodySpriteBase>(object->shared_from_this())) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace

void SceneGestures::press(Point at, DisplayObject* target) {
    if (windowCovers(at)) return;
    dragged_ = false;
    // With the controls off, a press on a body pans like one on empty space.
    if (const auto sprite = bodySpriteAround(target); sprite && controlsEnabled) {
        hold(sprite);
    } else if (!scene_.camera.pendingScroll) {
        dragged_ = true;
        scene_.camera.dragStart(at);
    }
}

void SceneGestures::move(Point to) {
    if (!dragged_ || scene_.camera.pendingScroll || windowCovers(to)) return;
    scene_.camera.dragMove(to);
    reportCamera();
}

void SceneGestures::release(Point at) {
    // The end of a pan leaves the target alone; only other releases clear it.
    if (dragged_) {
        dragged_ = false;
    } else if (asteroidLocked() || !windowCovers(at)) {
        // A hold ends even if a window has opened under the finger meanwhile.
        letGo();
    }
}

bool SceneGestures::windowCovers(Point point) const {
    return scene_.windows->showsResult() || scene_.windows->pauseMenuCovers(point);
}

void SceneGestures::hold(const std::shared_ptr<BodySpriteBase>& sprite) {
    const TargetVO target{scene_.getBody(*sprite), sprite.get()};
    injector_.get<BodyClickedSig>().dispatch(target);
    injector_.get<ChangeTargetSig>().dispatch(target);
    asteroidLocked_ = sprite;
}

void SceneGestures::letGo() {
    const auto held = asteroidLocked();
    // The gauge of the orbited body belongs to the feed, which hides it when the orbit ends.
    if (held && !feed_.isOrbited(*held)) scene_.hideSpeedIndicator(*held);
    asteroidLocked_.reset();
    scene_.hideGuide();
    injector_.get<ChangeTargetSig>().dispatch({});
}

void SceneGestures::pinch(Point first, Point second) {
    const double distance = (first - second).length();
    if (pinch_) {
        // The zoom changes by the relative change in distance. Fingers that start 100 apart at
        // zoom 1 give 1.5 when 150 apart, and 0.8 when 80 apart. A pinch cannot begin at distance
        // 0, which would be the divisor here.
        const double spread = distance / pinch_->zoomStartDistance - 1;
        scene_.camera.updateZoom(pinch_->zoomStartLevel + spread, pinch_->zoomStartPoint);
        reportCamera();
    } else if (distance > 0) {
        pinch_ = {distance, (first + second) / 2, scene_.camera.zoom()};
    }
}

void SceneGestures::endPinch(Point finger) {
    // The pan starts afresh from the finger that remains; measured from the old start, its next
    // move would make the camera jump.
    if (pinch_) scene_.camera.dragStart(finger);
    pinch_.reset();
}

void SceneGestures::wheel(Point at, int delta) {
    if (scene_.camera.pendingScroll) return;
    const int units = delta > 0 ? delta : delta - 1;
    scene_.camera.updateZoom(scene_.camera.zoom() + units * ZOOM_PER_WHEEL_UNIT, at);
    reportCamera();
}

void SceneGestures::reportCamera() {
    injector_.get<LevelDraggedSig>().dispatch(scene_.camera.getLevelDragVO());
}

}  // namespace voidhop
