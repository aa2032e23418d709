#pragma once

#include "game/signals/AppEventSignals.h"
#include "platform/inject/CommandMap.h"

namespace voidhop {

/// The game without its views: the log, and the models, signals and commands wired together. On
/// its own it loads nothing and leaves the saved progress alone, which suits tools and tests.
class CoreContext {
public:
    CoreContext();

    /// Runs the wiring.
    void startup() { appStarted_.dispatch(); }

    /// The single instance of a model or a signal.
    template <class T>
    T& get() {
        return injector_.get<T>();
    }

protected:
    Injector injector_;
    CommandMap commands_{injector_};
    AppStartedSig appStarted_;
};

/// Sends the log to the `StringPublisher`. A second call changes nothing.
void initLogger();

}  // namespace voidhop
