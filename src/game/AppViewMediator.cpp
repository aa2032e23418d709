#include "game/AppViewMediator.h"

#include "game/Settings.h"
#include "game/view/components/Overlays.h"
#include "platform/app/Device.h"
#include "platform/display/Stage.h"
#include "support/ferrolis/utils/ObjectUtils.h"
#include "support/logging/Logger.h"

namespace voidhop {

void AppViewMediator::onRegister() {
    signals_.parseLaunchVars.dispatch(Device::current().launchParameters);

    Stage& stage = *view_.stage();
    listeners_ += stage.activated.add(this, &AppViewMediator::onAppActivate);
    listeners_ += stage.deactivated.add(this, &AppViewMediator::onAppDeactivate);
    listeners_ += stage.resized.add([this, &stage] {
        signals_.appResize.dispatch({stage.stageWidth(), stage.stageHeight()});
    });
    listeners_ += stage.on(KeyEvent::DOWN,
                           [this](const KeyEvent& key) { signals_.keyDown.dispatch(key.keyCode); });
    listeners_ += stage.on(KeyEvent::UP,
                           [this](const KeyEvent& key) { signals_.keyUp.dispatch(key.keyCode); });
    if (Settings::DO_USE_GLOBAL_ERROR_HANDLING) {
        listeners_ += view_.uncaughtError.add(this, &AppViewMediator::onUncaughtError);
    }

    frim_.init(Settings::FRIM_TARGET_FPS);
    startFrames();
    listeners_ += signals_.appInited.addOnce([this] { onAppInited(); });
}

void AppViewMediator::onAppInited() {
    for (const auto& screen : view_.variant.screens.create()) addView(screen);
    addView(std::make_shared<ErrorView>());
    if (Settings::DO_USE_DEBUG_VIEW) addView(std::make_shared<DebugView>());
}

void AppViewMediator::addView(const std::shared_ptr<DisplayObject>& view) {
    if (!view || view_.contains(*view)) return;
    const DisplayObject& object = *view;
    Logger::debug("\tAdding a view '" + ObjectUtils::fullClassName(typeid(object)) + "' at #" +
                  std::to_string(view_.numChildren()));
    view_.addChild(view);
}

void AppViewMediator::onAppActivate() {
    startFrames();
    Logger::info("Application got focus.");
}

void AppViewMediator::onAppDeactivate() {
    frames_.disconnect();
    Logger::info("Application lost focus.");
}

void AppViewMediator::startFrames() {
    if (!frames_.connected()) frames_ = view_.stage()->enterFrame.add([this] { onFrame(); });
}

void AppViewMediator::onFrame() {
    frim_.update();
    signals_.enterFrame.dispatch(Settings::DO_USE_FRIM ? frim_.getSpeedFactor() : 1);
}

void AppViewMediator::onUncaughtError(const std::exception_ptr& error) {
    ErrorVO report;
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& failure) {
        report = {failure.what(), failure.code().value()};
    } catch (const std::exception& failure) {
        report = {failure.what()};
    }
    signals_.fatalError.dispatch(report);
}

}  // namespace voidhop
