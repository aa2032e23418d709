#pragma once

#include "platform/inject/CommandMap.h"

/// The commands that register the core's models, commands and signals at start-up.
namespace voidhop {

struct AttachModelsCmd {
    Injector& injector;
    void execute();
};

struct AttachServicesCmd {
    void execute();
};

struct AttachSignalCommandsCmd {
    CommandMap& commands;
    void execute();
};

struct AttachSignalEventsCmd {
    Injector& injector;
    void execute();
};

}  // namespace voidhop
