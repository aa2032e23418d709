#pragma once

#include "game/controller/CoreContext.h"
#include "platform/inject/MediatorMap.h"

namespace voidhop {

class AppMain;

/// The whole game: the core, and the views joined to it. It starts up as it is created.
class AppContext : public CoreContext {
public:
    /// The root must be on the stage.
    explicit AppContext(AppMain& contextView);

private:
    MediatorMap mediators_;
};

}  // namespace voidhop
