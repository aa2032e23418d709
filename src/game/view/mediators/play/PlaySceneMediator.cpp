/*
 * Takes a level from its restart through the countdown, play and pauses to a result window, and
 * turns clicks into signals to the game. A restart resets the scene and then either waits for the
 * start button or begins at once. While the view is active, a frame steps the world first, then a
 * pending scroll, the scene and the countdown. The handlers share three flags, which tell whether
 * frames count, whether the level has begun and whether the next snapshot opens the tutorial.
 * `initView` has to run before the first restart, because the handlers use the windows without
 * checking for them.
 */
#include "game/view/mediators/play/PlaySceneMediator.h"

#include <utility>

#include "game/Settings.h"
#include "game/resources/Assets.h"
#include "game/resources/Dict.h"
#include "game/signals/AppEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/mediators/InterfaceSounds.h"
#include "game/view/subcomponents/scene/SceneTime.h"
#include "game/view/subcomponents/scene/SpaceAnimDirector.h"
#include "platform/display/InputEvents.h"
#include "support/logging/Logger.h"

namespace voidhop {

// `gestures_` keeps to the feed it is given here, so `feed_` must stay declared before it: members
// are built in the order of declaration. Both take the parameters, as `scene_` and `injector_` are
// set only after them.
PlaySceneMediator::PlaySceneMediator(PlayScene& scene, Injector& injector)
    : feed_(scene, injector),
      gestures_(scene, feed_, injector),
      scene_(scene),
      injector_(injector) {}

void PlaySceneMediator::onRegister() {
    using Self = PlaySceneMediator;
    // A pointer to a virtual method calls the override, so a subclass that overrides the frame,
    // restart or completion handler must not add it a second time.
    listeners_ += signal<EnterFrameSig>().add(this, &Self::onEnterFrame);
    listeners_ += signal<RestartedLevelSig>().add(this, &Self::onRestartedLevel);
    listeners_ += signal<PausedLevelSig>().add(this, &Self::onPausedLevel);
    listeners_ += signal<BulkUpdateSig>().add(this, &Self::onBulkUpdate);
    listeners_ += signal<CheckpointAddedSig>().add(this, &Self::onCheckpointCount);
    listeners_ += signal<ReturnedToCheckpointSig>().add(this, &Self::onReturnedToCheckpoint);
    listeners_ += signal<EndGameSig>().add(this, &Self::onEndGame);
    listeners_ += signal<CompleteGameSig>().add(this, &Self::onCompleteGame);
    listeners_ += signal<ShowLevelListSig>().add(this, &Self::onShowLevelList);
    listeners_ += signal<DisableControlsSig>().add([this] { gestures_.controlsEnabled = false; });
    listeners_ += signal<AppResizeSig>().add(
        [this](const AppResizeVO& size) { scene_.resize(size.width, size.height); });
    feed_.start();

    // The director is reached through `Assets` rather than owned here, so registering a mediator
    // replaces the one that was in use before.
    Assets::atlasDirector = std::make_shared<SpaceAnimDirector>();
    Assets::atlasDirector->start();
}

void PlaySceneMediator::initView() {
    using Self = PlaySceneMediator;
    // This comes first because the windows are dereferenced just below.
    scene_.init();
    scene_.updateLang();

    const SceneWindows& windows = *scene_.windows;
    addButton(windows.countdown.btnStart(), &Self::onStartClick);
    addButton(windows.endMenu.btnBackToMap(), &Self::onExitClick);
    addButton(windows.endMenu.btnCheckpoint(), &Self::onCheckpointClick);
    addButton(windows.endMenu.btnRestart(), &Self::onRestartClick);
    addButton(windows.completeMenu.btnBackToMap(), &Self::onExitClick);
    addButton(windows.completeMenu.btnRestart(), &Self::onRestartClick);
    addButton(windows.completeMenu.btnNextLevel(), &Self::onNextLevelClick);

    PauseWindow& menu = windows.pauseMenu;
    addButton(menu.btnPause(), &Self::onPauseClick);
    addButton(menu.btnRestore(), &Self::onRestartClick);
    addButton(menu.btnRestart(), &Self::onRestartClick);
    addButton(menu.btnExit(), &Self::onExitClick);
    addButton(menu.btnCheckpoint(), &Self::onCheckpointClick);
    addSoundSwitches(menu, signal<SaveSettingsSig>(), listeners_);
    listeners_ += addHoverSound(menu.checkboxMusic());
    listeners_ += addHoverSound(menu.checkboxSfx());
}

void PlaySceneMediator::addButton(Clip& button, void (PlaySceneMediator::*onClick)()) {
    listeners_ += button.on(PointerEvent::CLICK, [this, onClick] { (this->*onClick)(); });
    listeners_ += addHoverSound(button);
}

void PlaySceneMediator::onRestartedLevel(const LevelVO& level) {
    sectorID_ = level.sectorid;
    levelID_ = level.id;
    viewActive_ = true;

    scene_.tutorialLayer->updateTutorial(level.sectorid, level.id, level.updatesEnabled);
    // This has to be set before the choice at the end, as `startAtOnce` asks the scene, not the
    // level, whether updates are enabled.
    scene_.setUpdatesEnabled(level.updatesEnabled);
    scene_.clear();
    scene_.setBorder(level.border());
    scene_.setParallaxes(level.backgroundParallax, level.junkParallax);
    scene_.setBackground(level.backgroundSkin);
    scene_.hideGuide();
    // A restarted level has no checkpoint to return to until a count above 0 is reported.
    scene_.windows->pauseMenu.enableCheckpoints(false);
    scene_.windows->countdown.resetCountdown();
    Logger::info(std::string("restarted firststart ") + (level.firstStart ? "true" : "false"));

    if (level.updatesEnabled) scene_.startMusic(level.id);
    // Only the first start of a played level waits for the button. A restart of it begins at once,
    // and so does a level that is opened for editing, whatever its `firstStart` says.
    if (level.updatesEnabled && level.firstStart) {
        waitForStart();
    } else {
        startAtOnce();
    }
}

void PlaySceneMediator::waitForStart() {
    // The tutorial is not pending yet either: `stepCountdown` asks for it when the count is over.
    gestures_.controlsEnabled = levelStarted_ = pendingStartTutorial_ = false;
    scene_.windows->countdown.show();
    scene_.pause(true);
    scene_.dim();
}

void PlaySceneMediator::startAtOnce() {
    gestures_.controlsEnabled = true;
    // For a played level both flags become true and the scene runs. For an edited one both stay
    // false and the scene is paused, yet the controls are on.
    levelStarted_ = pendingStartTutorial_ = scene_.updatesEnabled();
    scene_.windows->countdown.hide();
    scene_.pause(!scene_.updatesEnabled());
    scene_.hide();
}

void PlaySceneMediator::onEnterFrame(double speedFactor) {
    if (!viewActive_) return;
    // The elapsed time is taken before the cap below, so the countdown keeps real time on a slow
    // device. With a `speedFactor` of 2 it moves on by two frames' worth, and the world by one.
    SceneTime::timeElapsed = speedFactor / Settings::FRIM_TARGET_FPS;
    // A slow device plays in slow motion: a longer step could carry the ship through a low orbit.
    const double step = std::min(speedFactor, 1.0);

    signal<UpdateWorldSig>().dispatch(step);
    if (scene_.camera.pendingScroll) stepScroll(step);
    if (scene_.updatesEnabled()) {
        scene_.update(step / Settings::FRIM_TARGET_FPS);
        // Repeated on each frame, so the gauge follows the held asteroid for as long as the hold
        // lasts.
        if (const auto held = gestures_.asteroidLocked()) scene_.showSpeedIndicator(*held);
    }
    // The count stands still while the pause menu is open over it.
    if (scene_.windows->countdown.visible && !scene_.windows->pauseMenu.shown()) stepCountdown();
}

void PlaySceneMediator::stepScroll(double speedFactor) {
    scene_.camera.updateScroll(speedFactor);
    gestures_.reportCamera();
    // The method is entered only with a scroll pending, so finding none here means that this step
    // ended it, and the signal goes out once for each scroll.
    if (!scene_.camera.pendingScroll) signal<ScrollFinishedSig>().dispatch();
}

void PlaySceneMediator::stepCountdown() {
    Countdown& countdown = scene_.windows->countdown;
    countdown.update(SceneTime::timeElapsed);
    if (!countdown.countdownFinished()) return;

    countdown.hide();
    // Set before the level is resumed, so that the first snapshot after that already finds it.
    pendingStartTutorial_ = true;
    signal<PauseLevelSig>().dispatch(false);
    signal<LevelStartedSig>().dispatch();
    scene_.hide();
}

void PlaySceneMediator::onPausedLevel(bool paused) {
    scene_.pause(paused);
    // Only the first resume of a level turns the controls on. If they have been disabled during
    // play, pausing and resuming leaves them off, because `levelStarted_` is true by then.
    if (!paused && !levelStarted_) gestures_.controlsEnabled = levelStarted_ = true;
}

void PlaySceneMediator::onBulkUpdate(const std::shared_ptr<const GameSnapshot>& snapshot) {
    // The flag is read and cleared in one step: one snapshot starts the tutorial, and those after
    // it only update it.
    if (std::exchange(pendingStartTutorial_, false)) {
        scene_.tutorialLayer->startTutorial(snapshot);
    } else {
        scene_.tutorialLayer->bulkUpdate(snapshot);
    }
}

void PlaySceneMediator::onCheckpointCount(int count) {
    scene_.windows->pauseMenu.enableCheckpoints(count > 0);
}

void PlaySceneMediator::onReturnedToCheckpoint(int count) {
    onCheckpointCount(count);
    // They are off if the ship had already come within reach of home.
    gestures_.controlsEnabled = true;
}

void PlaySceneMediator::onEndGame(const EndGameVO& failure) {
    scene_.dim();
    scene_.tutorialLayer->hideUntilResumed();
    scene_.showEndMenu(failure);
}

void PlaySceneMediator::onCompleteGame(const ScoreVO& score) {
    scene_.dim();
    scene_.tutorialLayer->hideUntilResumed();
    scene_.windows->showCompleteMenu(score);
    // A completed level offers no way back to a checkpoint. `onEndGame` leaves the offer as it
    // was, since a failed run may go on from there.
    scene_.windows->pauseMenu.enableCheckpoints(false);
}

void PlaySceneMediator::onShowLevelList() {
    // Without this check a list shown when no level is active would call `leaveLevel` again.
    if (!viewActive_) return;
    viewActive_ = levelStarted_ = false;
    leaveLevel();
}

void PlaySceneMediator::onStartClick() {
    Logger::info("start!");
    playTurnOnSound();
    // This only sets the count going; `stepCountdown` resumes the level when it has run out.
    scene_.windows->countdown.startCountDown();
}

void PlaySceneMediator::onPauseClick() {
    Logger::info("on pause");
    PauseWindow& menu = scene_.windows->pauseMenu;
    // Behind another window the level is paused already, and stays so when the menu closes.
    const bool alone = !scene_.windows->countdown.visible && !scene_.windows->showsResult();

    if (menu.shown()) {
        playTurnOffSound();
        scene_.windows->hidePauseMenu();
        // Behind the countdown or a result window the scene must stay dimmed.
        if (alone) scene_.hide();
    } else {
        playTurnOnSound();
        scene_.windows->showPauseMenu();
        menu.setCaption(Dict::STR_MAP_LEVEL + " " + std::to_string(levelID_) + " " +
                        Dict::STR_PAUSE_PAUSED);
        scene_.dim();
    }
    // The menu has been toggled by now, so opening it sends true and closing it sends false.
    if (alone) signal<PauseLevelSig>().dispatch(menu.shown());
}

void PlaySceneMediator::closeWindows() {
    playTurnOnSound();
    scene_.windows->hideResults();
    scene_.windows->pauseMenu.close();
}

void PlaySceneMediator::onCheckpointClick() {
    closeWindows();
    scene_.hide();
    scene_.hideGuide();
    scene_.releaseShip();
    // Sent last, so that whatever the game does in answer finds the windows closed and the guide
    // gone.
    signal<ReturnToCheckpointSig>().dispatch();
}

void PlaySceneMediator::onRestartClick() {
    Logger::info("restart!");
    closeWindows();
    signal<RestartLevelSig>().dispatch(true);
}

void PlaySceneMediator::onExitClick() {
    closeWindows();
    // The call is virtual, so a scene without a map can answer the same button in its own way.
    requestExit();
}

void PlaySceneMediator::requestExit() {
    signal<LoadLevelListSig>().dispatch(sectorID_);
}

void PlaySceneMediator::onNextLevelClick() {
    closeWindows();
    leaveLevel();
    // The number is that of the level just played plus one: after level 4 it asks for level 5.
    signal<NextLevelRequestedSig>().dispatch(levelID_ + 1);
}

}  // namespace voidhop
