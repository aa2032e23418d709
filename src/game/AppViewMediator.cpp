/*
 * Links the stage to the game's signals for as long as the root has its mediator. Registration
 * passes on the launch parameters, subscribes to the stage and starts the frames; the views follow
 * once appInited arrives. From then on, each stage event is dispatched again as a game signal, and
 * losing focus cuts the frame connection until the application is activated again.
 */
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
    listeners_ += stage.resized.add(this, &AppViewMediator::onAppResize);
    listeners_ += stage.on(KeyEvent::DOWN, [this](const KeyEvent& key) { onKeyDown(key); });
    listeners_ += stage.on(KeyEvent::UP, [this](const KeyEvent& key) { onKeyUp(key); });
    // Without this listener, runUntilClosed finds none on uncaughtError and lets the exception end
    // the program.
    if (Settings::DO_USE_GLOBAL_ERROR_HANDLING) {
        listeners_ += view_.uncaughtError.add(this, &AppViewMediator::onUncaughtError);
    }

    frim_.init(Settings::FRIM_TARGET_FPS);
    startFrames();
    // AppInitCmd dispatches appInited before it initializes the player and starts the library
    // loading, so the views already exist when those begin.
    listeners_ += signals_.appInited.addOnce([this] { onAppInited(); });
}

void AppViewMediator::onAppInited() {
    // The order of adding is the stacking order: the variant's screens at the bottom, the error
    // view over them and the debug view, hidden at first, on top.
    for (const auto& screen : view_.variant.screens.create()) addView(screen);
    addView(std::make_shared<ErrorView>());
    if (Settings::DO_USE_DEBUG_VIEW) {
        const auto debugView = std::make_shared<DebugView>();
        addView(debugView);
        debugView->visible = false;
    }
}

void AppViewMediator::addView(const std::shared_ptr<DisplayObject>& view) {
    if (!view || view_.contains(*view)) return;
    // typeid of a reference gives the class of the object itself, so the log names the actual
    // view.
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
    // Only the frames stop; the key, resize and focus listeners stay, and activation can connect
    // the frames again.
    frames_.disconnect();
    Logger::info("Application lost focus.");
}

void AppViewMediator::onAppResize() {
    const Stage& stage = *view_.stage();
    signals_.appResize.dispatch({stage.stageWidth(), stage.stageHeight()});
}

void AppViewMediator::onKeyDown(const KeyEvent& key) {
    signals_.keyDown.dispatch(key.keyCode);
}

void AppViewMediator::onKeyUp(const KeyEvent& key) {
    signals_.keyUp.dispatch(key.keyCode);
}

void AppViewMediator::startFrames() {
    // Both registration and activation come here, and a second connection would dispatch
    // enterFrame twice for one stage frame.
    if (frames_.connected()) return;
    frames_ = view_.stage()->enterFrame.add(
        this, Settings::DO_USE_FRIM ? &AppViewMediator::onFrimEf : &AppViewMediator::onEf);
}

void AppViewMediator::onFrimEf() {
    frim_.update();
    // The factor counts thirtieths of a second: 2 stands for a step of 2/30 s, about 67 ms.
    signals_.enterFrame.dispatch(frim_.getSpeedFactor());
}

void AppViewMediator::onEf() {
    signals_.enterFrame.dispatch(1);
}

void AppViewMediator::onUncaughtError(const std::exception_ptr& error) {
    ErrorVO report;
    try {
        // system_error derives from std::exception, so it has to be caught first, or its numeric
        // code would be lost from the report.
        std::rethrow_exception(error);
    } catch (const std::system_error& failure) {
        report = {failure.what(), failure.code().value()};
    } catch (const std::exception& failure) {
        report = {failure.what()};
    }
    signals_.fatalError.dispatch(report);
}

}  // namespace voidhop
