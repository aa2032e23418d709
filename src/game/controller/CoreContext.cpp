/*
 * Brings up the log and ties the four wiring commands to the start signal. Building the context
 * registers no model or game signal yet; startup() dispatches the signal, and each command then
 * runs once.
 */
#include "game/controller/CoreContext.h"

#include "game/controller/WiringCommands.h"
#include "support/ferrolis/logger/StringPublisher.h"
#include "support/logging/Logger.h"
#include "support/logging/publisher/MultiPublisher.h"

namespace voidhop {

CoreContext::CoreContext() {
    initLogger();
    // The wiring commands take the CommandMap by reference, so the injector must know it before
    // startup().
    injector_.mapValue(commands_);
    commands_.map<AttachModelsCmd>(appStarted_, CommandMap::ONCE);
    commands_.map<AttachServicesCmd>(appStarted_, CommandMap::ONCE);
    commands_.map<AttachSignalCommandsCmd>(appStarted_, CommandMap::ONCE);
    commands_.map<AttachSignalEventsCmd>(appStarted_, CommandMap::ONCE);
}

void initLogger() {
    StringPublisher& sink = StringPublisher::getInstance();
    static MultiPublisher publishers;
    // The static publisher outlives the call, so a filled one marks the log as already set up.
    if (publishers.length() > 0) return;
    sink.init(true);
    publishers.add(sink);
    Logger::addPublisher(publishers);
    Logger::info("Logger inited.");
}

}  // namespace voidhop
