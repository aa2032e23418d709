#pragma once

#include "game/signals/AppEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/components/IntroView.h"
#include "platform/inject/MediatorMap.h"

namespace voidhop {

/// Leads from the logo over the title to the level map, and hands the decoded assets to `Assets`.
class IntroViewMediator : public Mediator {
public:
    IntroViewMediator(IntroView& view, Injector& injector)
        : view_(view), signals_(*injector.create<Signals>()) {}

    void onRegister() override;

private:
    struct Signals {
        EnterFrameSig& enterFrame;
        AppResizeSig& appResize;
        LibraryAssetsLoadedSig& libraryAssetsLoaded;
        AssetsLoadingProgressSig& assetsLoadingProgress;
        LevelAssetsLoadedSig& levelAssetsLoaded;
        IntroEndedSig& introEnded;
    };

    void onAssetsLoaded(const AssetMap& assets);
    void onClick();
    void showTitle();

    IntroView& view_;
    Signals signals_;
    bool introFinished_ = false;
    /// The map has its assets, so a tap may lead there.
    bool viewInited_ = false;
};

}  // namespace voidhop
