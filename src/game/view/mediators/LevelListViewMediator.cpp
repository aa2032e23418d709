/*
 * Drags the desktop map by the pointer's steps and asks for a level's data when the selection
 * changes. The selection is compared on each frame, so it does not matter what changed it. Sounds,
 * launches and the filling of the brief go through the shared base class.
 */
#include "game/view/mediators/LevelListViewMediator.h"

#include "game/view/mediators/InterfaceSounds.h"
#include "platform/display/Stage.h"

namespace voidhop {

void LevelListViewMediator::onRegister() {
    LevelMapMediator::onRegister();
    listeners_ +=
        signals_.assetsLoadingProgress.add([this](double percent) { view_.showLoading(percent); });
    listeners_ += view_.on(PointerEvent::MOVE, [this](const auto& move) { onMove(move); });
    listeners_ += view_.on(PointerEvent::RELEASE, [this] { dragX_.reset(); });
}

void LevelListViewMediator::showLevels(const LevelList& levels) {
    showMap([&] { view_.showList(levels); });
    // The player may be back with a new record.
    prevSelectedLevelID_ = 0;
}

void LevelListViewMediator::hookControls() {
    listeners_ += view_.sector().on(PointerEvent::PRESS, [this](const PointerEvent& press) {
        dragX_ = press.position.x;
        view_.drag(0);
    });
    listeners_ += view_.btnClose().on(PointerEvent::CLICK, [this] { view_.drag(0); });
    listeners_ += addHoverSound(view_.btnClose());
    if (Clip* fullscreen = view_.settingsMenu->checkboxFullscreen()) {
        listeners_ += fullscreen->on(PointerEvent::CLICK, [this] { onFullscreenClick(); });
        listeners_ += addHoverSound(*fullscreen);
    }
}

void LevelListViewMediator::onBlastoffClicked() {
    // Comes before the launch, which hides the map at once if the assets are ready.
    view_.showLoading(0, true);
    playLaunchSound();
    launchWhenReady(view_.selected_level_id);
}

void LevelListViewMediator::onFrame(double) {
    if (view_.selected_level_id == prevSelectedLevelID_) return;
    prevSelectedLevelID_ = view_.selected_level_id;
    requestLevelInfo(view_.selected_level_id);
}

void LevelListViewMediator::onMove(const PointerEvent& move) {
    // Covers a release outside the view, after which the map would go on following the pointer.
    if (!move.buttonDown) dragX_.reset();
    if (!dragX_) return;
    view_.drag(move.position.x - *dragX_);
    // Moves on with the pointer, so that each drag covers only the latest step.
    dragX_ = move.position.x;
}

void LevelListViewMediator::onFullscreenClick() {
    // A reference to the stage's own switch, so the assignment changes the mode. The sound is
    // chosen from what the switch then reads.
    bool& fullScreen = view_.stage()->fullScreen;
    fullScreen = !fullScreen;
    fullScreen ? playTurnOnSound() : playTurnOffSound();
    view_.settingsMenu->updateFullscreenCheckbox();
}

}  // namespace voidhop
