/*
 * Waits for the root to reach the stage, then writes the variant's platform and editor switch to
 * ConfigModel before it builds the AppContext, whose constructor already starts the game.
 */
#include "game/AppMain.h"

#include "game/AppContext.h"
#include "game/model/ConfigModel.h"
#include "platform/display/Stage.h"

namespace voidhop {

AppMain::AppMain(Variant variant) : variant(std::move(variant)) {
    onStage_ = on(ADDED_TO_STAGE, [this] { start(); });
}

// Defined here, where AppContext is a complete type, because the unique_ptr needs that to delete
// it.
AppMain::~AppMain() = default;

void AppMain::start() {
    onStage_.disconnect();
    ConfigModel::PLATFORM = variant.platform;
    ConfigModel::ALLOW_EDITOR = variant.allowEditor;
    stage()->allowsFullScreen = !ConfigModel::isTabletBuild();
    context = std::make_unique<AppContext>(*this);
}

}  // namespace voidhop
