#pragma once

#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"

namespace voidhop {

/// The source of levels, their mission briefs and the level lists. It reads the `levels` folder
/// beside the program, keeps what it has read and answers each request with a signal. Only a level
/// list that it doesn't have is asked of the game's server.
class LevelDatabaseService {
public:
    LevelDatabaseService(LevelLoadedSig& levelLoaded, LevelLoadFailedSig& levelLoadFailed,
                         ShowLevelInfoSig& showLevelInfo, ListLoadedSig& listLoaded,
                         ShowSectorListSig& showSectorList, ConfigLoadedSig& configLoaded,
                         LevelFileErrorSig& levelFileError);

    /// Answers with `LevelLoadedSig`, or with `LevelLoadFailedSig`.
    void load(int id);
    /// Answers with `ShowLevelInfoSig`, unless the level is missing or unusable.
    void loadLevelInfo(int id);
    /// How many bodies of each behaviour there are; home counts as an asteroid, the ship not at
    /// all.
    static std::map<std::string, int> buildOverview(const Json& bodies);
    /// Replaces the level's content in the cache and in its file. False when the file is unchanged.
    [[nodiscard]] bool save(int id, const Json& mapConfig);

    /// Answers with `ListLoadedSig`.
    void loadLevelList(int sector = 1);
    void setLevelList(const Json& levels, int sector = 1, bool announce = false);
    /// Once every sector's level list is at hand, announces the sectors and the first one's levels.
    void setSectorList(std::optional<SectorList> sectors = {});
    /// Whether the sector's list has an entry at that position, counted from 0.
    bool levelExists(int position, int sector = 1) const;

    void loadConfig();
    void sendScore(const ScoreVO& score);

    /// Asks the server for levels too. No variant of the game turns it on.
    bool levelsFromServer = false;

private:
    using LevelCache = std::map<int, std::shared_ptr<Json>>;

    /// The `data` of a level's document; null, with the reason reported, when it can't be played.
    std::shared_ptr<Json> readLevel(int id);
    void reportFileError(const std::string& verb, int id, const std::exception& error);

    void listenToServer();
    /// `accept` gets the data of a successful reply, and throws if that is unusable.
    void onReply(const std::string& call, std::string subject,
                 void (LevelDatabaseService::*accept)(const Json& data));
    void acceptConfig(const Json& data);
    void acceptLevel(const Json& data);
    void acceptLevelInfo(const Json& data);
    void acceptLevelList(const Json& data);

    LevelLoadedSig& levelLoaded_;
    LevelLoadFailedSig& levelLoadFailed_;
    ShowLevelInfoSig& showLevelInfo_;
    ListLoadedSig& listLoaded_;
    ShowSectorListSig& showSectorList_;
    ConfigLoadedSig& configLoaded_;
    LevelFileErrorSig& levelFileError_;

    LevelCache levelCache_;
    LevelCache levelInfoCache_;
    std::map<int, LevelList> levelListCache_;
    SectorList sectorListCache_;
    std::shared_ptr<const Json> configCache_;
    bool pendingSectorLoad_ = false;
    std::string assetPath_;
    Connections replies_;
};

}  // namespace voidhop
