#include "game/AppContext.h"

#include "game/AppMain.h"
#include "game/AttachViewsCmd.h"
#include "game/controller/AppCommands.h"

namespace voidhop {

AppContext::AppContext(AppMain& contextView) : mediators_(injector_, *contextView.stage()) {
    injector_.mapValue(contextView);
    injector_.mapValue(mediators_);

    // Last of the wiring, because the root's mediator needs all the rest at once.
    commands_.map<AttachViewsCmd>(appStarted_, CommandMap::ONCE);
    AppInitSig appInit;
    commands_.map<AppInitCmd>(appInit, CommandMap::ONCE);

    startup();
    appInit.dispatch();
}

}  // namespace voidhop
