/*
 * Starts the log console and the debug overlay hidden and lets one key toggle them, and hands the
 * Tallyo layer over by signal once its view is set up.
 */
#include "game/view/mediators/OverlayMediators.h"

#include "game/model/ConfigModel.h"
#include "platform/display/InputEvents.h"
#include "support/ferrolis/logger/StringPublisher.h"

namespace voidhop {

namespace {

void toggleOnDeveloperKey(DisplayObject& overlay, int keyCode) {
    if (keyCode == key::BACKQUOTE && ConfigModel::ALLOW_EDITOR) overlay.visible = !overlay.visible;
}

}  // namespace

void ErrorViewMediator::onRegister() {
    listeners_ += keyUp_.add([this](int keyCode) {
        toggleOnDeveloperKey(view_, keyCode);
        // Fills the console in the same step as it appears, without waiting for the next frame.
        followLog();
    });
    listeners_ += enterFrame_.add(this, &ErrorViewMediator::followLog);
    view_.init();
    view_.visible = false;
}

void ErrorViewMediator::followLog() {
    // The log is put together only while it can be seen, as this runs on every frame.
    if (view_.visible) view_.setErrorText(StringPublisher::getInstance().dump());
}

void DebugViewMediator::onRegister() {
    listeners_ += keyUp_.add([this](int keyCode) { toggleOnDeveloperKey(view_, keyCode); });
    view_.visible = false;
}

void TallyoViewMediator::onRegister() {
    view_.init();
    tallyoInit_.dispatch(view_.tallyoLayer.get());
}

}  // namespace voidhop
