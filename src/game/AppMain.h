#pragma once

#include <exception>

#include "game/Variant.h"
#include "platform/display/Container.h"

namespace voidhop {

class AppContext;

/// The root of the game's display list. Putting it on the stage starts the game.
class AppMain : public Container {
public:
    explicit AppMain(Variant variant);
    ~AppMain() override;

    const Variant variant;
    /// Null until it is on the stage.
    std::unique_ptr<AppContext> context;

    /// An exception that escaped a frame. Without a listener it ends the program.
    Signal<std::exception_ptr> uncaughtError;

private:
    void start();

    Connection onStage_;
};

}  // namespace voidhop
