/*
 * Waits for a running canvas before it sets up the play overlay, then turns touches on that canvas
 * into presses, moves and pinches for `gestures_`. A level start first builds the GPU stage and
 * hooks its buttons, and then goes on to the base class. Listeners on that stage are kept in
 * `gpuViewListeners_`, apart from `listeners_`, so that leaving a level drops them and keeps the
 * rest.
 */
#include "game/view/mediators/GpuSpaceViewMediator.h"

#include "game/signals/GameEventSignals.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "game/view/subcomponents/gpu/GpuHud.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Scene.h"

namespace voidhop {

using gpu::Touch;
using gpu::TouchEvent;

void GpuSpaceViewMediator::onRegister() {
    PlaySceneMediator::onRegister();
    listeners_ += signal<LevelAssetsLoadedSig>().addOnce([this] {
        pendingGpu_ = true;
        initViewOnceGpuRuns();
    });
    listeners_ += signal<SuspendSig>().add([this](bool suspended) {
        if (suspended && viewActive()) onExitClick();
    });
}

// Called when the level assets arrive and again on every frame, because either the assets or the
// canvas may be ready first. The flag is cleared before the work, so the overlay and the stage
// listeners are set up once.
void GpuSpaceViewMediator::initViewOnceGpuRuns() {
    if (!pendingGpu_ || !GpuCanvas::running()) return;
    pendingGpu_ = false;
    initView();

    Stage& stage = *view_.stage();
    listeners_ += stage.on(KeyEvent::DOWN, [this](KeyEvent& event) { onKeyDown(event); });
    listeners_ += stage.on(PointerEvent::WHEEL, [this](const PointerEvent& event) {
        if (view_.hasGpuStage()) gestures_.wheel(event.position, event.wheelDelta);
    });
}

void GpuSpaceViewMediator::onEnterFrame(double speedFactor) {
    initViewOnceGpuRuns();
    PlaySceneMediator::onEnterFrame(speedFactor);
}

void GpuSpaceViewMediator::onRestartedLevel(const LevelVO& level) {
    // The stage must be there before the base class handles the level.
    initGpuView();
    PlaySceneMediator::onRestartedLevel(level);
}

void GpuSpaceViewMediator::initGpuView() {
    // The hooks follow a true result only; a second set on the same buttons would run each press
    // twice.
    if (!view_.initGpuStage()) return;

    const auto addButton = [this](DisplayObject& button, auto onPress) {
        gpuViewListeners_ += button.on(TouchEvent::TOUCH, [onPress](const TouchEvent& event) {
            if (event.touch.phase == Touch::BEGAN) onPress();
        });
    };
    addButton(*view_.hud()->pauseButton, [this] { onPauseClick(); });
    addButton(*view_.hud()->restoreButton, [this] { onRestartClick(); });
    gpuViewListeners_ += GpuCanvas::gpuCanvas->on(
        TouchEvent::TOUCH, [this](const TouchEvent& event) { onTouch(event); });
}

void GpuSpaceViewMediator::leaveLevel() {
    if (!view_.hasGpuStage()) return;
    // The listeners go before the stage they are attached to.
    gpuViewListeners_.clear();
    view_.clearGpuStage();
}

void GpuSpaceViewMediator::onTouch(const TouchEvent& event) {
    // A finger on a button is no part of a gesture, nor of a pinch with one that holds a body.
    const auto isOnButton = [this](const Touch& touch) {
        return view_.hud()->contains(*touch.target);
    };
    if (isOnButton(event.touch)) return;
    std::vector<Touch> fingers = event.touches;
    std::erase_if(fingers, isOnButton);

    if (fingers.size() == 2) {
        gestures_.pinch(fingers[0].position, fingers[1].position);
        if (event.touch.phase == Touch::ENDED) {
            // The pinch ends at the finger that stays down: with ids 4 and 7, if 4 lifts, index 1
            // is picked and the position of 7 is passed.
            gestures_.endPinch(fingers[fingers[0].id == event.touch.id ? 1 : 0].position);
        }
        return;
    }

    // Reached with any count but two. The list must hold the event's own touch, which is on no
    // button, or `front` would have nothing to return.
    const Touch& first = fingers.front();
    gestures_.endPinch(first.position);
    // Only the first finger drives the gesture; the others are ignored here.
    if (first.id != event.touch.id) return;
    switch (event.touch.phase) {
        case Touch::BEGAN: gestures_.press(first.position, first.target.get()); break;
        case Touch::MOVED: gestures_.move(first.position); break;
        case Touch::ENDED: gestures_.release(first.position); break;
        case Touch::STATIONARY: break;
    }
}

void GpuSpaceViewMediator::onKeyDown(KeyEvent& event) {
    if (event.keyCode != key::BACK || !viewActive()) return;
    event.preventDefault();
    event.stopPropagation();
    onExitClick();
}

}  // namespace voidhop
