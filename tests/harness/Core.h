#pragma once

#include "game/controller/CoreContext.h"
#include "game/model/LibraryModel.h"
#include "game/resources/BuiltInResources.h"
#include "platform/app/Clock.h"

namespace voidhop {

/// The game's core without views, wired and with the built-in templates loaded.
struct Core : CoreContext {
    Core() {
        AssetLibrary::install(builtInResources());
        startup();
        get<LibraryModel>().startLoading();
        Clock::advance(0);
    }
};

}  // namespace voidhop
