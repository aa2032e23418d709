/*
 * Carries the game from start-up to a filled level database. AppInitCmd starts the loading,
 * AssetsLoadedCmd hands the built-in documents to the models, and IntroEndedCmd sets the level and
 * sector lists. A document that is absent is treated as null or as an empty set, so the commands
 * still run through.
 */
#include "game/controller/AppCommands.h"

#include "game/model/BodyFactory.h"
#include "game/resources/Assets.h"
#include "platform/core/Json.h"
#include "support/logging/Logger.h"

namespace voidhop {

namespace {

const std::string DEFINITIONS = "definitions.json";
const std::string LEVEL_LIST = "level_list_1.json";

/// The `data` of a built-in document; null if the build has left that out.
Json dataOf(const std::shared_ptr<const Json>& document, const std::string& name) {
    if (document) return member(*document, "data");
    Logger::error("The asset " + name + " is missing.");
    return nullptr;
}

/// A built-in document of the asset map; null if the build has left it out.
std::shared_ptr<const Json> documentOf(const AssetMap& assets, const std::string& name) {
    const auto item = assets.find(name);
    if (item == assets.end()) return nullptr;
    // An entry of that name that holds another kind of asset also counts as absent.
    const auto* document = std::get_if<std::shared_ptr<const Json>>(&item->second);
    return document ? *document : nullptr;
}

/// The levels of the built-in level list; none where the build has left it out.
std::set<int> levelsOfTheList(const AssetMap& assets) {
    std::set<int> levels;
    const auto document = documentOf(assets, LEVEL_LIST);
    if (!document) return levels;
    const Json& list = member(member(*document, "data"), "levels");
    if (!list.is_array()) return levels;
    for (const Json& entry : list) {
        // Entries without an integer id are skipped and duplicates merge: ids 3, "x", 3 and 5 give
        // the set 3 and 5.
        if (const Json& id = member(entry, "id"); id.is_number_integer()) levels.insert(toInt(id));
    }
    return levels;
}

}  // namespace

void AppInitCmd::execute() {
    Logger::info("App initialization started.");
    Logger::info("App initialization finished.");
    // AppViewMediator creates the views within this dispatch, so they are there before the player
    // and the library start work.
    appInited.dispatch();
    player.init();
    library.startLoading();
}

void ConfigLoadedCmd::execute() {
    Logger::info("config loaded");
    library.startLoading();
}

void AssetsLoadedCmd::execute(const AssetMap& assets) {
    // The player was first initialized in AppInitCmd, before the assets were there; it is
    // initialized again now that its levels are set.
    player.setGameLevels(levelsOfTheList(assets));
    player.init();
    libraryAssetsLoaded.dispatch(assets);

    const Json definitions = dataOf(documentOf(assets, DEFINITIONS), DEFINITIONS);
    // The templates have to be set before the next line, which reads them back from the factory to
    // announce them.
    BodyFactory::initTemplates(member(definitions, "templates"));
    templatesLoaded.dispatch(BodyFactory::getTemplateBodies());
    level.setSettings(member(definitions, "settings"));
}

void IntroEndedCmd::execute() {
    Logger::info("Assets loaded.\nLoading level list...");
    // The list is stored under sector 1, the one sector that is set up below, and unlocked.
    database.setLevelList(member(dataOf(Assets::getJSON(LEVEL_LIST), LEVEL_LIST), "levels"), 1);
    database.setSectorList(SectorList{{.id = 1, .locked = false}});
}

void FatalErrorCmd::execute(const ErrorVO& error) {
    Logger::fatal("Fatal error occured, shutting down the application...");
    fatalErrorOccured.dispatch(error);
}

}  // namespace voidhop
