/*
 * Carries a launch through its stages: wait for the level assets, hide the map and start the
 * canvas, wait until that runs, then send the level to be loaded. The two optional ids record
 * which wait is on, and at most one launch is held in each. Showing the map again calls off a
 * launch that waits for the canvas, and a failed load returns to the list of the last known
 * sector.
 */
#include "game/view/mediators/LevelMapMediator.h"

#include "game/Settings.h"
#include "game/view/mediators/InterfaceSounds.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "platform/core/Json.h"
#include "platform/display/InputEvents.h"
#include "support/logging/Logger.h"

namespace voidhop {

void LevelMapMediator::onRegister() {
    listeners_ += signals_.showLevelList.add([this](const LevelList& levels) {
        // An empty list names no sector, so the one before it stays for the way back after a
        // failed load.
        if (!levels.empty()) sector_ = levels.front().sector_id;
        showLevels(levels);
    });
    listeners_ += signals_.appResize.add(
        [this](const AppResizeVO& size) { map_.resize(size.width, size.height); });
    listeners_ += signals_.updatedUserData.add(&map_, &LevelMapView::updateUserData);
    listeners_ += signals_.levelAssetsLoaded.add([this] {
        levelAssetsReady_ = true;
        // Emptied as it is read, so that a later assets signal does not launch the same level
        // again.
        if (const auto id = std::exchange(waitingForAssets_, {})) launch(*id);
    });
    listeners_ += signals_.showLevelInfo.add(&map_, &LevelMapView::showLevelInfo);
    listeners_ += signals_.enterFrame.add(this, &LevelMapMediator::onEnterFrame);
    listeners_ += signals_.nextLevelRequested.add(this, &LevelMapMediator::launch);
    listeners_ += signals_.levelLoadFailed.add(this, &LevelMapMediator::onLoadFailed);
}

void LevelMapMediator::showMap(const std::function<void()>& fill) {
    Logger::info("Level list loaded.");
    // A suspension can bring the map back in the middle of a launch, which is then off.
    if (std::exchange(waitingForCanvas_, {})) GpuCanvas::kill();

    // Must be read before `fill`, which builds the screen the first time. The controls are hooked
    // only then, since a second round would answer each click twice.
    const bool firstTime = !map_.brief;
    map_.visible = true;
    fill();
    if (firstTime) {
        hookSharedControls();
        hookControls();
    }
    map_.settingsMenu->updateCheckboxes();
}

void LevelMapMediator::hookSharedControls() {
    PauseWindow& menu = *map_.settingsMenu;
    listeners_ += map_.btnBlastoff().on(PointerEvent::CLICK, [this] { onBlastoffClicked(); });
    listeners_ += addHoverSound(map_.btnBlastoff());
    listeners_ += menu.btnPause().on(PointerEvent::CLICK, [this] { onPauseClick(); });
    listeners_ += addHoverSound(menu.btnPause());
    addSoundSwitches(menu, signals_.saveSettings, listeners_);
}

void LevelMapMediator::onPauseClick() {
    Logger::info("on pause");
    PauseWindow& menu = *map_.settingsMenu;
    if (menu.shown()) {
        playTurnOffSound();
        menu.hide();
    } else {
        playTurnOnSound();
        menu.show();
    }
}

void LevelMapMediator::showBareBrief(int id) {
    map_.showLevelInfo({std::make_shared<Json>(Json::object({{"id", id}})), id});
}

void LevelMapMediator::requestLevelInfo(int id) {
    // Clears the data of the level before, which would otherwise stay beside the new number until
    // the answer comes.
    showBareBrief(id);
    signals_.requestLevelInfo.dispatch(id);
}

void LevelMapMediator::launchWhenReady(int id) {
    if (levelAssetsReady_) {
        launch(id);
    } else {
        // A second choice during the wait replaces the first, so only the latest is launched.
        waitingForAssets_ = id;
    }
}

void LevelMapMediator::launch(int id) {
    map_.hide();
    waitingForCanvas_ = id;
    GpuCanvas::init(*map_.stage());
}

void LevelMapMediator::onEnterFrame(double factor) {
    // The factor counts frames at the target rate: were that 60, a factor of 2 would give 1/30 of
    // a second.
    if (!waitingForCanvas_) return onFrame(factor / Settings::FRIM_TARGET_FPS);
    if (!GpuCanvas::running()) return;
    // Cleared before the signal goes out. If the load failed during the dispatch, the returning
    // map would otherwise still find a launch to call off.
    const int id = *std::exchange(waitingForCanvas_, {});
    Logger::info(launchLine_, id);
    signals_.loadLevel.dispatch(id);
}

void LevelMapMediator::onLoadFailed() {
    // By way of the list, so that the play scene too knows that it has been left.
    signals_.loadLevelList.dispatch(sector_);
    GpuCanvas::kill();
}

}  // namespace voidhop
