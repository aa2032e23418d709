#pragma once

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"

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
    void saveLocalData();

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
    void logStoreProblems();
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
};

}  // namespace voidhop
