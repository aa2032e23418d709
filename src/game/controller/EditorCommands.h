/*
 * Turns the editor's signals into calls on the one LevelModel, which does the actual editing. Each
 * command gets its collaborators as reference members and the signal's payload as the argument of
 * execute(). Two of them also answer with a signal of their own.
 */
#pragma once

#include "game/model/LevelDatabaseService.h"
#include "game/model/LevelModel.h"
#include "game/signals/EditorEventSignals.h"
#include "platform/core/Json.h"

/// The commands that change the level in play and write it back.
namespace voidhop {

struct EditLevelCmd {
    LevelModel& level;
    void execute(const LevelVO& parameters) { level.editLevel(parameters); }
};

struct EditBodyCmd {
    LevelModel& level;
    void execute(const BodyParamsVO& edit) {
        // The edit goes in whole as the new values, while its flag decides whether the position
        // may change too.
        level.editBody(edit.body, edit, edit.allowPositionUpdate);
    }
};

struct EditCreateBodyCmd {
    LevelModel& level;
    void execute(const CreateBodyVO& request) { level.createBody(request); }
};

struct EditDeleteBodyCmd {
    LevelModel& level;
    void execute(const TargetVO& chosen) { level.deleteBody(chosen.target); }
};

struct EditBodyInfoRequestCmd {
    LevelModel& level;
    EditBodyInfoSig& editBodyInfo;
    void execute(const std::shared_ptr<Body>& body) {
        editBodyInfo.dispatch(level.getEditInfo(body));
    }
};

struct SaveLevelCmd {
    LevelModel& level;
    void execute() { level.save(); }
};

struct SaveExportLevelCmd {
    LevelModel& level;
    LevelDatabaseService& database;
    LevelExportedSig& levelExported;
    void execute() {
        // The level is saved first, and then its exported form goes to the file. The signal
        // carries the result, so listeners also hear of a failed write, as false.
        level.save();
        levelExported.dispatch(database.save(level.id, level.export_()));
    }
};

}  // namespace voidhop
