#pragma once

#include "game/signals/AppEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/components/LevelMapView.h"
#include "platform/inject/MediatorMap.h"

namespace voidhop {

/// What the mediators of both level maps do: feed the map, run its settings menu and launch levels.
///
/// A launch hides the map, starts the GPU canvas and, once that runs, has the level loaded. If the
/// level cannot be loaded, the map comes back.
class LevelMapMediator : public Mediator {
public:
    void onRegister() override;

protected:
    struct Signals {
        EnterFrameSig& enterFrame;
        AppResizeSig& appResize;
        SuspendSig& suspend;
        AssetsLoadingProgressSig& assetsLoadingProgress;
        LevelAssetsLoadedSig& levelAssetsLoaded;
        UpdatedUserDataSig& updatedUserData;
        SaveSettingsSig& saveSettings;
        ShowUserScoreSig& showUserScore;
        ShowSectorListSig& showSectorList;
        LoadLevelListSig& loadLevelList;
        ShowLevelListSig& showLevelList;
        RequestLevelInfoSig& requestLevelInfo;
        ShowLevelInfoSig& showLevelInfo;
        NextLevelRequestedSig& nextLevelRequested;
        LoadLevelSig& loadLevel;
        LevelLoadFailedSig& levelLoadFailed;
    };

    /// `launchLine` is logged as a level is sent to be loaded, before its id.
    LevelMapMediator(LevelMapView& map, Injector& injector, std::string_view launchLine)
        : signals_(*injector.create<Signals>()), map_(map), launchLine_(launchLine) {}

    virtual void showLevels(const LevelList& levels) = 0;
    /// Called once, when the map has built its screen.
    virtual void hookControls() = 0;
    virtual void onBlastoffClicked() = 0;
    /// Not called while a launch waits for the canvas.
    virtual void onFrame(double seconds) = 0;

    /// Makes the map visible with what `fill` puts on it.
    void showMap(const std::function<void()>& fill);
    /// Shows a brief with nothing but the number, which is all that a missing level will have.
    void showBareBrief(int id);
    void requestLevelInfo(int id);
    /// At once, or when the level assets arrive.
    void launchWhenReady(int id);

    Signals signals_;

private:
    void hookSharedControls();
    void onPauseClick();
    void onEnterFrame(double factor);
    void launch(int id);
    void onLoadFailed();

    LevelMapView& map_;
    std::string_view launchLine_;
    int sector_ = 1;
    bool levelAssetsReady_ = false;
    std::optional<int> waitingForAssets_;
    std::optional<int> waitingForCanvas_;
};

}  // namespace voidhop
