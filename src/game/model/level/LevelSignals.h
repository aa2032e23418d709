/*
 * Bundles references to the signals a level run sends, so that one argument hands them all over.
 * It owns none of them: each must exist before the bundle is made and outlive it. `LevelRun` keeps
 * a reference to the bundle itself, which must therefore outlive the run too.
 */
#pragma once

#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"

namespace voidhop {

/// Everything that the level in play has to say.
struct LevelSignals {
    RestartedLevelSig& restartedLevel;
    BodyBuiltSig& bodyBuilt;
    LevelBuildingCompleteSig& levelBuildingComplete;
    BodyDeletedSig& bodyDeleted;
    PausedLevelSig& pausedLevel;

    BodyUpdatedSig& bodyUpdated;
    UpdateShipHUDSig& updateShipHUD;
    DrawPathGuideSig& drawPathGuide;
    BulkUpdateSig& bulkUpdate;

    SaveCheckpointSig& saveCheckpoint;
    ReturnedToCheckpointSig& returnedToCheckpoint;
    ForcedScrollSig& forcedScroll;
    ShipReappearedSig& shipReappeared;
    TankShipSig& tankShip;
    DisableControlsSig& disableControls;
    DockShipSig& dockShip;

    LevelCompletedSig& levelCompleted;
    CompleteGameSig& completeGame;
    LevelFailedSig& levelFailed;
    EndGameSig& endGame;
};

}  // namespace voidhop
