#pragma once

#include "game/signals/Campaign.h"
#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

/// What the models report to the menus and the play scene, and what those tell each other.
namespace voidhop {

struct GameSnapshot;

// Assets and the application's state.

/// Whole percent.
struct AssetsLoadingProgressSig : Signal<double> {};
struct LevelAssetsLoadedSig : Signal<> {};
/// True when the application was deactivated, false when it is back.
struct SuspendSig : Signal<bool> {};

// The level map.

struct ShowSectorListSig : Signal<SectorList> {};
struct ShowLevelListSig : Signal<LevelList> {};
struct ShowLevelInfoSig : Signal<LevelJSONVO> {};
struct UpdatedUserDataSig : Signal<UserData> {};
/// The id of the level to play next.
struct NextLevelRequestedSig : Signal<int> {};
/// The id of a level that `LoadLevelSig` asked for and that is missing or unusable.
struct LevelLoadFailedSig : Signal<int> {};

// The life of a level.

/// Sent before the bodies are built, on a load as on a restart.
struct RestartedLevelSig : Signal<LevelVO> {};
struct BodyBuiltSig : Signal<std::shared_ptr<Body>> {};
struct LevelBuildingCompleteSig : Signal<LevelVO> {};
/// Whether the level is now paused.
struct PausedLevelSig : Signal<bool> {};
struct CompleteGameSig : Signal<ScoreVO> {};
struct EndGameSig : Signal<EndGameVO> {};

// Every world step.

struct BodyUpdatedSig : Signal<std::shared_ptr<Body>> {};
struct UpdateShipHUDSig : Signal<ShipHUDVO> {};
struct DrawPathGuideSig : Signal<PathGuideVO> {};
/// The same snapshot may come again with new contents.
struct BulkUpdateSig : Signal<std::shared_ptr<const GameSnapshot>> {};

// Touch and camera.

struct BodyClickedSig : Signal<TargetVO> {};
struct LevelDraggedSig : Signal<LevelDragVO> {};
/// Where the exit of the wormhole lies that the ship has entered.
struct ForcedScrollSig : Signal<Point> {};
/// The wormhole it came out of.
struct ShipReappearedSig : Signal<std::shared_ptr<Body>> {};

// Checkpoints; both carry how many are now stored.

struct CheckpointAddedSig : Signal<int> {};
struct ReturnedToCheckpointSig : Signal<int> {};

// Home and refuelling.

struct DisableControlsSig : Signal<> {};
struct DockShipSig : Signal<ShipDockVO> {};
struct TankShipSig : Signal<ShipDockVO> {};

}  // namespace voidhop
