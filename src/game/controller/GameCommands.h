/*
 * Carries a level from loading through play to its end, one small command for each signal.
 * LoadLevelCmd asks the database, whose answer comes back as a signal that LevelLoadedCmd turns
 * into a loaded LevelModel. The commands that end a run report to APIService before they close the
 * play there, and APIService ignores a second close.
 */
#pragma once

#include "game/model/APIService.h"
#include "game/model/CheckpointModel.h"
#include "game/model/LevelDatabaseService.h"
#include "game/model/LevelModel.h"

/// The commands of a level's life, from its loading to its end.
namespace voidhop {

struct LoadLevelCmd {
    APIService& api;
    LevelDatabaseService& database;
    void execute(int id) {
        // The play opens before the load, since a cached level is announced from within load().
        api.startPlay("level " + std::to_string(id));
        database.load(id);
    }
};

struct LevelLoadedCmd {
    LevelModel& level;
    void execute(const LevelJSONVO& loaded) { level.load(loaded.id, *loaded.json); }
};

struct NextLevelCmd {
    LevelModel& level;
    LoadLevelSig& loadLevel;
    // This goes through the signal, so the next level takes the same path as a chosen one: after
    // level 5 it dispatches 6.
    void execute() { loadLevel.dispatch(level.id + 1); }
};

struct LevelStartedCmd {
    LevelModel& level;
    APIService& api;
    void execute() { api.trackEvent("startplay", level.id); }
};

struct PauseLevelCmd {
    LevelModel& level;
    void execute(bool paused) { level.pause(paused); }
};

struct RestartLevelCmd {
    LevelModel& level;
    CheckpointModel& checkpoints;
    APIService& api;
    void execute(bool runs) {
        // Only a restart that runs on from an unfinished level counts as one; after a finish the
        // play has been reported already.
        if (runs && !level.finished) api.trackEvent("restart", level.id);
        api.endPlay();
        // Checkpoints belong to a single run, so they must be gone before the level starts again.
        checkpoints.reset();
        level.restart(runs);
    }
};

struct UpdateWorldCmd {
    LevelModel& level;
    void execute(double factor) { level.update(factor); }
};

struct ChangeTargetCmd {
    LevelModel& level;
    void execute(const TargetVO& touched) { level.changeTarget(touched.target); }
};

struct ScrollFinishedCmd {
    LevelModel& level;
    void execute() { level.scrollFinished(); }
};

struct SaveCheckpointCmd {
    CheckpointModel& checkpoints;
    CheckpointAddedSig& checkpointAdded;
    void execute(const CheckpointVO& checkpoint) {
        checkpoints.add(checkpoint);
        // The count is taken after the add, so the first checkpoint announces 1.
        checkpointAdded.dispatch(checkpoints.checkpointCount());
    }
};

struct ReturnToCheckpointCmd {
    LevelModel& level;
    CheckpointModel& checkpoints;
    void execute() {
        // Taking the checkpoint removes it, so a second return goes to the one before. With none
        // left, nothing happens.
        if (const auto last = checkpoints.getLast(1)) {
            level.returnToCheckpoint(last->x, last->y, last->fuel);
        }
    }
};

struct LevelCompletedCmd {
    APIService& api;
    void execute(const ScoreVO& score) {
        switch (score.earnedAward()) {
            case ScoreVO::AWARD_GOLD: api.trackEvent("finished_gold", score.level_id); break;
            case ScoreVO::AWARD_SILVER: api.trackEvent("finished_silver", score.level_id); break;
            default: api.trackEvent("finished", score.level_id);
        }
        // The score is sent while the play is still open.
        api.addScore(score.level_id, score.time);
        api.endPlay();
    }
};

struct LevelFailedCmd {
    APIService& api;
    void execute(const ScoreVO& score) {
        if (score.failType == ScoreVO::FAIL_OXYGEN) api.trackEvent("died_oxygen", score.level_id);
        if (score.failType == ScoreVO::FAIL_BORDER) api.trackEvent("died_lost", score.level_id);
        // A failure of another type sends no event but still ends the play.
        api.endPlay();
    }
};

}  // namespace voidhop
