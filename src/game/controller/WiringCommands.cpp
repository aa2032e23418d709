/*
 * Fills the injector and the command map when the start signal fires. The models are registered
 * first, then the signals that trigger a command, and last the signals that views and services
 * listen to or send without a command behind them. A signal belongs in just one of the two signal
 * lists: one with a command is registered by its mapping, the others as plain singletons.
 */
#include "game/controller/WiringCommands.h"

#include "game/controller/AppCommands.h"
#include "game/controller/EditorCommands.h"
#include "game/controller/GameCommands.h"
#include "game/signals/EditorCommandSignals.h"
#include "support/logging/Logger.h"

namespace voidhop {

namespace {

// The fold over the comma operator registers the classes one by one, from left to right.
template <class... Classes>
void mapSingletons(Injector& injector) {
    (injector.mapSingleton<Classes>(), ...);
}

}  // namespace

void AttachModelsCmd::execute() {
    // LevelDatabaseService takes signals in its constructor that later commands register, such as
    // LevelLoadFailedSig, so it should not be fetched until the whole wiring has run.
    mapSingletons<ConfigModel, LevelModel, LibraryModel, CheckpointModel, LevelDatabaseService,
                  APIService, PlayerModel>(injector);
    Logger::info("Models attached.");
}

void AttachServicesCmd::execute() {
    Logger::info("Services attached.");
}

// Each line pairs a signal with the command that it runs. The payload that the signal dispatches
// must fit the command's execute(), as with LoadLevelSig, which sends the int that LoadLevelCmd
// takes.
void AttachSignalCommandsCmd::execute() {
    // ONCE marks the steps that happen a single time in a program's run: initialising, reading the
    // launch variables and a fatal error. The mappings without it stay in force for every later
    // dispatch.
    commands.map<AppInitSig, AppInitCmd>(CommandMap::ONCE);
    commands.map<ParseLaunchVarsSig, ParseLaunchVarsCmd>(CommandMap::ONCE);
    commands.map<KeyDownSig, KeyDownCmd>();
    commands.map<KeyUpSig, KeyUpCmd>();
    commands.map<FatalErrorSig, FatalErrorCmd>(CommandMap::ONCE);

    commands.map<AssetsLoadedSig, AssetsLoadedCmd>();
    commands.map<IntroEndedSig, IntroEndedCmd>();
    commands.map<ConfigLoadedSig, ConfigLoadedCmd>();
    commands.map<LoadLevelListSig, LoadLevelListCmd>();
    commands.map<ListLoadedSig, ListLoadedCmd>();
    commands.map<RequestLevelInfoSig, RequestLevelInfoCmd>();
    commands.map<UpdateUserDataSig, UpdateUserDataCmd>();
    commands.map<SaveSettingsSig, SaveSettingsCmd>();
    commands.map<ShowUserScoreSig, ShowUserScoreCmd>();
    commands.map<TallyoInitSig, TallyoInitCmd>();
    commands.map<LoadLevelSig, LoadLevelCmd>();
    commands.map<LevelLoadedSig, LevelLoadedCmd>();
    commands.map<NextLevelSig, NextLevelCmd>();
    commands.map<LevelStartedSig, LevelStartedCmd>();
    commands.map<PauseLevelSig, PauseLevelCmd>();
    commands.map<RestartLevelSig, RestartLevelCmd>();
    commands.map<LevelCompletedSig, LevelCompletedCmd>();
    commands.map<LevelFailedSig, LevelFailedCmd>();
    commands.map<SaveLevelSig, SaveLevelCmd>();
    commands.map<SaveExportLevelSig, SaveExportLevelCmd>();
    commands.map<UpdateWorldSig, UpdateWorldCmd>();
    commands.map<ChangeTargetSig, ChangeTargetCmd>();
    commands.map<ScrollFinishedSig, ScrollFinishedCmd>();
    commands.map<SaveCheckpointSig, SaveCheckpointCmd>();
    commands.map<ReturnToCheckpointSig, ReturnToCheckpointCmd>();

    // The editor's signals are mapped in every build, whatever ConfigModel::ALLOW_EDITOR says.
    commands.map<EditLevelSig, EditLevelCmd>();
    commands.map<EditBodySig, EditBodyCmd>();
    commands.map<EditCreateBodySig, EditCreateBodyCmd>();
    commands.map<EditDeleteBodySig, EditDeleteBodyCmd>();
    commands.map<EditBodyInfoRequestSig, EditBodyInfoRequestCmd>();
    Logger::info("Signals attached to commands.");
}

// Several names here differ little from those that run commands: PauseLevelSig asks for a pause
// and runs PauseLevelCmd, while PausedLevelSig is registered here with no command. Mixing up such
// a pair would leave the command without its trigger.
void AttachSignalEventsCmd::execute() {
    mapSingletons<AppInitedSig, EnterFrameSig, AppResizeSig, LibraryAssetsLoadedSig,
                  FatalErrorOccuredSig>(injector);
    mapSingletons<AssetsLoadingProgressSig, LevelAssetsLoadedSig, SuspendSig, ShowSectorListSig,
                  ShowLevelListSig, ShowLevelInfoSig, UpdatedUserDataSig, NextLevelRequestedSig,
                  LevelLoadFailedSig, RestartedLevelSig, BodyBuiltSig, LevelBuildingCompleteSig,
                  PausedLevelSig, CompleteGameSig, EndGameSig, BodyUpdatedSig, UpdateShipHUDSig,
                  DrawPathGuideSig, BulkUpdateSig, BodyClickedSig, LevelDraggedSig, ForcedScrollSig,
                  ShipReappearedSig, CheckpointAddedSig, ReturnedToCheckpointSig,
                  DisableControlsSig, DockShipSig, TankShipSig>(injector);
    mapSingletons<TemplatesLoadedSig, EditBodyInfoSig, BodyDeletedSig, BodySpriteBuiltSig,
                  CameraAlignSig, LevelExportedSig, LevelFileErrorSig>(injector);
    Logger::info("Signals attached for views.");
}

}  // namespace voidhop
