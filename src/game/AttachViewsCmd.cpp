/*
 * Maps the root, the variant's screens and the overlays to their mediators. It runs during the
 * context's start-up, before appInited makes AppViewMediator add the views, so that each mapping
 * is there when its view arrives.
 */
#include "game/AttachViewsCmd.h"

#include "game/AppMain.h"
#include "game/AppViewMediator.h"
#include "game/Settings.h"
#include "game/view/mediators/OverlayMediators.h"
#include "support/logging/Logger.h"

namespace voidhop {

void AttachViewsCmd::execute() {
    mediators.map<AppMain, AppViewMediator>();
    root.variant.screens.mapMediators(mediators);
    mediators.map<ErrorView, ErrorViewMediator>();
    if (Settings::DO_USE_DEBUG_VIEW) mediators.map<DebugView, DebugViewMediator>();
    Logger::info("Views attached.");
}

}  // namespace voidhop
