#pragma once

#include "game/model/APIService.h"
#include "game/model/ConfigModel.h"
#include "game/model/LevelDatabaseService.h"
#include "game/model/LevelModel.h"
#include "game/model/LibraryModel.h"
#include "game/model/PlayerModel.h"
#include "game/signals/AppEventSignals.h"
#include "game/signals/EditorEventSignals.h"

/// The commands of start-up, the menus and the saved progress.
namespace voidhop {

struct AppInitCmd {
    AppInitedSig& appInited;
    // Asked for only so that the level model and its database exist from the start.
    LevelModel& level;
    LibraryModel& library;
    PlayerModel& player;
    void execute();
};

struct ParseLaunchVarsCmd {
    ConfigModel& config;
    void execute(const LaunchVars& vars) { config.parseLaunchVars(vars); }
};

struct ConfigLoadedCmd {
    LibraryModel& library;
    void execute();
};

struct AssetsLoadedCmd {
    PlayerModel& player;
    LevelModel& level;
    LibraryAssetsLoadedSig& libraryAssetsLoaded;
    TemplatesLoadedSig& templatesLoaded;
    void execute(const AssetMap& assets);
};

struct IntroEndedCmd {
    LevelDatabaseService& database;
    void execute();
};

struct LoadLevelListCmd {
    LevelDatabaseService& database;
    void execute(int sector) { database.loadLevelList(sector); }
};

struct ListLoadedCmd {
    ShowLevelListSig& showLevelList;
    APIService& api;
    void execute(const LevelList& levels) {
        showLevelList.dispatch(levels);
        api.endPlay();
    }
};

struct RequestLevelInfoCmd {
    LevelDatabaseService& database;
    void execute(int id) { database.loadLevelInfo(id); }
};

struct SaveSettingsCmd {
    PlayerModel& player;
    void execute() { player.saveLocalData(); }
};

struct UpdateUserDataCmd {
    APIService& api;
    void execute(const UserData& data) { api.saveUserData(data); }
};

struct ShowUserScoreCmd {
    APIService& api;
    void execute() { api.showScore(); }
};

struct TallyoInitCmd {
    APIService& api;
    void execute(DisplayObject* layer) { api.connect(*layer); }
};

// The core has no use for keys; the views that have listen to the signals themselves.
struct KeyDownCmd {
    void execute() {}
};

struct KeyUpCmd {
    void execute() {}
};

struct FatalErrorCmd {
    FatalErrorOccuredSig& fatalErrorOccured;
    void execute(const ErrorVO& error);
};

}  // namespace voidhop
