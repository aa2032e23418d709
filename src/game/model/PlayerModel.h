#pragma once

#include <set>

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "platform/core/Connection.h"

namespace voidhop {

class LocalStore;

/// The player's progress, kept on the device together with the two sound switches. Nothing is read
/// or written before `init`.
class PlayerModel {
public:
    PlayerModel(UpdatedUserDataSig& updatedUserData, UpdateUserDataSig& updateUserData);
    ~PlayerModel();

    /// Loads the saved progress and announces it.
    void init();
    /// While another copy of the game holds the store, the save is kept beside it at once, and made
    /// in the store as soon as it is free, or when this model goes at quit if it is free by then.
    void saveLocalData();

    /// The levels of the game's level list: of a store too large to be saved whole, only theirs
    /// are kept.
    void setGameLevels(std::set<int> levels) { gameLevels_ = std::move(levels); }

    /// Merges `userProperties.finishedLevels` into the progress and takes over a `name`.
    void importUserData(const Json& data);
    UserData exportUserData() const { return {name_, finishedLevels_}; }

    /// Keeps the run if it is the level's fastest, and opens the next level.
    void levelFinished(int level, double time, double checkpointsUsed,
                       int award = ScoreVO::AWARD_BRONZE);

    /// -1 when there is none.
    double getBestTime(int level) const;
    int getAward(int level) const;

private:
    void openStore();
    /// At quit, a save waits a moment for the store, and then is kept beside it.
    void save(bool atQuit);
    /// For a save that `error` refused: keeps the store aside and saves what the game can use.
    bool saveSmaller(const std::function<bool()>& flush, const std::exception& error);
    void logStoreProblems();
    /// The rest of `importUserData`.
    void importTable(const Json& finishedLevels);
    /// False when the record is skipped.
    bool importRecord(const std::string& key, const Json& record);
    /// Takes into the table what another copy of the game saved since this one last read or wrote
    /// the store. False when a record is skipped.
    bool mergeSaved(const Json& saved, const Json& lastSeen);
    std::optional<LevelResult> bestResult(int level) const;

    UpdatedUserDataSig& updatedUserData_;
    UpdateUserDataSig& updateUserData_;
    std::string name_ = "guest";
    std::shared_ptr<ProgressTable> finishedLevels_;
    std::unique_ptr<LocalStore> store_;
    std::set<int> gameLevels_;
    /// Polls for the store while a save waits for it.
    Connection pendingSave_;
};

}  // namespace voidhop
