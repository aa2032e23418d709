#pragma once

#include "game/AppMain.h"
#include "game/signals/AppCommandSignals.h"
#include "game/signals/AppEventSignals.h"
#include "platform/inject/MediatorMap.h"
#include "support/ferrolis/display/FrimEnumerator.h"

namespace voidhop {

struct KeyEvent;

/// The root's mediator. It creates the top-level views, and turns the stage's frames, focus, size
/// and keys into the game's signals.
class AppViewMediator : public Mediator {
public:
    AppViewMediator(AppMain& view, Injector& injector)
        : view_(view), signals_(*injector.create<Signals>()) {}

    void onRegister() override;

private:
    struct Signals {
        FatalErrorSig& fatalError;
        AppInitedSig& appInited;
        EnterFrameSig& enterFrame;
        KeyDownSig& keyDown;
        KeyUpSig& keyUp;
        AppResizeSig& appResize;
        ParseLaunchVarsSig& parseLaunchVars;
    };

    void onAppInited();
    void addView(const std::shared_ptr<DisplayObject>& view);
    void onAppActivate();
    void onAppDeactivate();
    void onAppResize();
    void onKeyDown(const KeyEvent& key);
    void onKeyUp(const KeyEvent& key);
    void startFrames();
    /// A frame, paced by the clock or counted as exactly one.
    void onFrimEf();
    void onEf();
    void onUncaughtError(const std::exception_ptr& error);

    AppMain& view_;
    Signals signals_;
    FrimEnumerator frim_;
    Connection frames_;
};

}  // namespace voidhop
