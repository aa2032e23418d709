/*
 * Drives the editor's scene through two states, told apart by `view_.updatesEnabled()`: editing,
 * and a trial run of the level. Both states share the restart and frame handling of the base
 * class, and the overrides here add what the editor needs before or after it. A press is sorted
 * once, by what it began on, and `press_` then sends the moves and the release to the level's
 * gestures or to the zoom bar. The pointer's last position is kept as well, because the cursor is
 * worked out anew on frames in which no pointer event arrives.
 */
#include "game/view/mediators/SpaceViewMediator.h"

#include <utility>

#include "game/model/bodies/Body.h"
#include "game/resources/Assets.h"
#include "game/signals/AppEventSignals.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/subcomponents/scene/SceneTime.h"
#include "game/view/subcomponents/scene/SpaceAnimDirector.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

/// The game's few steps are too coarse to choose a level's start camera by.
constexpr double EDIT_ZOOM_PER_WHEEL_UNIT = 1.04;

}  // namespace

void SpaceViewMediator::onRegister() {
    using Self = SpaceViewMediator;
    PlaySceneMediator::onRegister();
    // Once only: a second `initView` would wire each button again, and one click would then count
    // twice. The pointer has to wait for the view, since its handlers use the zoom bar and the
    // windows.
    listeners_ += signal<LevelAssetsLoadedSig>().addOnce([this] {
        initView();
        listenToPointer();
    });
    listeners_ += signal<BodyUpdatedSig>().add(this, &Self::onBodyUpdated);
    listeners_ += signal<BodyDeletedSig>().add(&view_, &SpaceView::removeBodySprite);
    listeners_ += signal<EditLevelSig>().add(this, &Self::onLevelEdited);
    listeners_ += signal<LevelBuildingCompleteSig>().add([this] { gestures_.reportCamera(); });
    listeners_ += signal<AppResizeSig>().add([this] { gestures_.reportCamera(); });
    listeners_ += signal<CameraAlignSig>().add([this] {
        view_.alignCamera();
        gestures_.reportCamera();
    });
}

// The course of a level.

void SpaceViewMediator::onRestartedLevel(const LevelVO& level) {
    Camera& camera = view_.camera;
    // True only on the way from editing into a trial. A restart within the trial finds the view's
    // updates enabled already and keeps the saved view. This must come before the base call, which
    // overwrites the view's flag with the level's.
    if (level.updatesEnabled && !view_.updatesEnabled()) {
        editedView_ = {camera.toLevel(camera.screenSize / 2), camera.zoom()};
    }

    PlaySceneMediator::onRestartedLevel(level);
    // A key can end a trial run under the open menu.
    view_.windows->pauseMenu.close();
    view_.resetParticles();
    view_.visible = true;

    // The saved view is used once and then dropped, so a level that is restarted while it is being
    // edited leaves the camera where it is.
    if (!level.updatesEnabled && editedView_) {
        camera.setView(editedView_->center, editedView_->zoom);
        editedView_.reset();
    }
}

void SpaceViewMediator::onEnterFrame(double speedFactor) {
    PlaySceneMediator::onEnterFrame(speedFactor);
    if (!viewActive() || view_.paused()) return;

    Assets::atlasDirector->updateTime(SceneTime::timeElapsed);
    // A scroll that the game has asked for owns the camera, and the zoom towards a held asteroid
    // waits until it is over.
    if (const auto held = gestures_.asteroidLocked(); held && !view_.camera.pendingScroll) {
        view_.zoomTo(*held, std::min(speedFactor, 1.0));
        gestures_.reportCamera();
    }
    updateCursor();
}

void SpaceViewMediator::onCompleteGame(const ScoreVO& score) {
    // The score arrives by const reference, so the changed `nextLevel` goes into a copy, and the
    // base class shows that one.
    ScoreVO trial = score;
    trial.nextLevel = -1;
    PlaySceneMediator::onCompleteGame(trial);
}

void SpaceViewMediator::requestExit() {
    // The restart buttons send the same signal with true; the flag is what tells leaving a trial
    // from running it again.
    signal<RestartLevelSig>().dispatch(false);
}

// Edits.

void SpaceViewMediator::onBodyUpdated(const std::shared_ptr<Body>& body) {
    // No change of their settings marks these two as dirty.
    const bool staysClean = body->kind == BodyKind::COMET || body->kind == BodyKind::DUST_FIELD;
    if (view_.updatesEnabled() || !staysClean) return;
    if (const auto sprite = view_.getBodySprite(body)) sprite->redrawSprite(*body, false);
}

void SpaceViewMediator::onLevelEdited(const LevelVO& level) {
    // These are the settings that a restart also applies, but here the scene is not cleared, so
    // the sprites of the bodies stay.
    view_.setBorder(level.border());
    view_.setParallaxes(level.backgroundParallax, level.junkParallax);
    view_.setBackground(level.backgroundSkin);
    gestures_.reportCamera();
}

// The pointer.

void SpaceViewMediator::listenToPointer() {
    Stage& stage = *view_.stage();
    listeners_ += stage.on(PointerEvent::PRESS, [this](const PointerEvent& e) { onPress(e); });
    listeners_ += stage.on(PointerEvent::MOVE, [this](const PointerEvent& e) { onMove(e); });
    listeners_ += stage.on(PointerEvent::RELEASE, [this](const PointerEvent& e) { onRelease(e); });
    listeners_ += stage.on(PointerEvent::WHEEL, [this](const PointerEvent& e) { onWheel(e); });
}

void SpaceViewMediator::onPress(const PointerEvent& event) {
    pointer_ = event.position;
    if (!viewActive()) return;

    const bool playing = view_.updatesEnabled();
    if (view_.zoomBar().contains(*event.target)) {
        press_ = Press::ZoomBar;
        dragZoomBar();
    } else if (event.target == view_.stage() ||
               (playing && view_.bodyLayer().contains(*event.target))) {
        press_ = Press::Level;
        // Without a target the gestures can only begin a pan, which is all that editing needs from
        // them.
        gestures_.press(pointer_, playing ? view_.holdableAt(pointer_) : nullptr);
    }
}

void SpaceViewMediator::onMove(const PointerEvent& event) {
    pointer_ = event.position;
    if (press_ == Press::Level) gestures_.move(pointer_);
    if (press_ == Press::ZoomBar) dragZoomBar();
}

void SpaceViewMediator::onRelease(const PointerEvent& event) {
    // The state is reset whatever the press began on. The end of a zoom bar drag, or a release
    // whose press was not taken, never reaches the gestures.
    if (std::exchange(press_, Press::None) == Press::Level) gestures_.release(event.position);
}

void SpaceViewMediator::onWheel(const PointerEvent& event) {
    if (!viewActive()) return;
    if (view_.updatesEnabled()) return gestures_.wheel(event.position, event.wheelDelta);
    // Each unit multiplies the zoom, so equal turns there and back cancel out unless the camera
    // limits the zoom: 3 units give about 1.125 times the zoom, and -3 units divide it by the
    // same.
    const double factor = std::pow(EDIT_ZOOM_PER_WHEEL_UNIT, event.wheelDelta);
    view_.camera.updateZoom(view_.camera.zoom() * factor, event.position);
    gestures_.reportCamera();
}

void SpaceViewMediator::dragZoomBar() {
    if (view_.camera.pendingScroll) return;
    // The pointer is in stage coordinates, while the bar is dragged in those of its parent.
    view_.updateZoomDragged(view_.zoomBar().parent()->globalToLocal(pointer_).y);
    gestures_.reportCamera();
}

void SpaceViewMediator::updateCursor() {
    // A held asteroid counts even when the pointer has slid off it or the controls have been
    // turned off since.
    const bool overTarget =
        gestures_.asteroidLocked() || (gestures_.controlsEnabled && view_.holdableAt(pointer_));
    view_.updateCursor(pointer_, overTarget, press_ != Press::None);
}

}  // namespace voidhop
