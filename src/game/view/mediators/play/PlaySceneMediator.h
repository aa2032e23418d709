#pragma once

#include "game/view/mediators/play/SceneGestures.h"
#include "platform/inject/MediatorMap.h"

namespace voidhop {

/// The course of a level in either scene: a world step for each frame, the countdown, the pause
/// menu, the two result windows and what their buttons ask of the game. A subclass says when the
/// scene is ready for `initView`, and feeds `gestures_` with its kind of input.
class PlaySceneMediator : public Mediator {
public:
    void onRegister() override;

protected:
    PlaySceneMediator(PlayScene& scene, Injector& injector);

    template <class SignalClass>
    SignalClass& signal() const {
        return injector_.get<SignalClass>();
    }

    /// Has the scene build its windows, and wires their buttons. Once, before the first level.
    void initView();

    virtual void onEnterFrame(double speedFactor);
    virtual void onRestartedLevel(const LevelVO& level);
    virtual void onCompleteGame(const ScoreVO& score);
    /// What BACK TO MAP asks of the game.
    virtual void requestExit();
    /// The player is going on to the map or to the next level.
    virtual void leaveLevel() {}

    void onPauseClick();
    void onRestartClick();
    void onExitClick();

    /// From the start of a level until the map is shown.
    bool viewActive() const { return viewActive_; }

    SceneFeed feed_;
    SceneGestures gestures_;

private:
    void addButton(Clip& button, void (PlaySceneMediator::*onClick)());

    void waitForStart();
    void startAtOnce();
    void stepScroll(double speedFactor);
    void stepCountdown();

    void onPausedLevel(bool paused);
    void onBulkUpdate(const std::shared_ptr<const GameSnapshot>& snapshot);
    void onCheckpointCount(int count);
    void onReturnedToCheckpoint(int count);
    void onEndGame(const EndGameVO& failure);
    void onShowLevelList();

    void onStartClick();
    void onCheckpointClick();
    void onNextLevelClick();
    /// With the sound of a confirmed choice.
    void closeWindows();

    PlayScene& scene_;
    Injector& injector_;
    bool viewActive_ = false;
    /// The countdown is over, or was skipped.
    bool levelStarted_ = false;
    /// The next snapshot starts the lesson.
    bool pendingStartTutorial_ = false;
    int levelID_ = -1;
    int sectorID_ = 0;
};

}  // namespace voidhop
