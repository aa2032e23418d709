#pragma once

#include "game/signals/AppCommandSignals.h"
#include "game/signals/AppEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/view/components/Overlays.h"
#include "platform/inject/MediatorMap.h"

/// The mediators of the layers above the game. In a build with `ALLOW_EDITOR`, the back-quote key
/// shows and hides the log console and the debug overlay.
namespace voidhop {

class ErrorViewMediator : public Mediator {
public:
    ErrorViewMediator(ErrorView& view, KeyUpSig& keyUp, EnterFrameSig& enterFrame)
        : view_(view), keyUp_(keyUp), enterFrame_(enterFrame) {}

    void onRegister() override;
    void onRemove() override { view_.destroy(); }

private:
    void followLog();

    ErrorView& view_;
    KeyUpSig& keyUp_;
    EnterFrameSig& enterFrame_;
};

class DebugViewMediator : public Mediator {
public:
    DebugViewMediator(DebugView& view, KeyUpSig& keyUp) : view_(view), keyUp_(keyUp) {}

    void onRegister() override;

private:
    DebugView& view_;
    KeyUpSig& keyUp_;
};

class TallyoViewMediator : public Mediator {
public:
    TallyoViewMediator(TallyoView& view, TallyoInitSig& tallyoInit)
        : view_(view), tallyoInit_(tallyoInit) {}

    void onRegister() override;

private:
    TallyoView& view_;
    TallyoInitSig& tallyoInit_;
};

}  // namespace voidhop
