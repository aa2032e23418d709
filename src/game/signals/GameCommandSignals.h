#pragma once

#include "game/resources/AssetMap.h"
#include "game/signals/Campaign.h"
#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

/// Requests of the menus and of play. Each runs the command of its name.
namespace voidhop {

class DisplayObject;

// Assets and the intro.

struct AssetsLoadedSig : Signal<AssetMap> {};
struct IntroEndedSig : Signal<> {};
struct ConfigLoadedSig : Signal<std::shared_ptr<const Json>> {};

// The level map, progress and settings.

/// The sector's id.
struct LoadLevelListSig : Signal<int> {};
struct ListLoadedSig : Signal<LevelList> {};
/// The level's id.
struct RequestLevelInfoSig : Signal<int> {};
struct UpdateUserDataSig : Signal<UserData> {};
struct SaveSettingsSig : Signal<> {};
struct ShowUserScoreSig : Signal<> {};
/// The advertising layer's clip.
struct TallyoInitSig : Signal<DisplayObject*> {};

// The life of a level.

/// The level's id.
struct LoadLevelSig : Signal<int> {};
struct LevelLoadedSig : Signal<LevelJSONVO> {};
struct NextLevelSig : Signal<> {};
struct LevelStartedSig : Signal<> {};
/// True pauses, false resumes.
struct PauseLevelSig : Signal<bool> {};
/// Whether the rebuilt level runs; false is for editing.
struct RestartLevelSig : Signal<bool> {};
struct LevelCompletedSig : Signal<ScoreVO> {};
struct LevelFailedSig : Signal<ScoreVO> {};
struct SaveLevelSig : Signal<> {};
struct SaveExportLevelSig : Signal<> {};

// The flight.

/// The length of the step in frames, at most 1.
struct UpdateWorldSig : Signal<double> {};
struct ChangeTargetSig : Signal<TargetVO> {};
struct ScrollFinishedSig : Signal<> {};
struct SaveCheckpointSig : Signal<CheckpointVO> {};
struct ReturnToCheckpointSig : Signal<> {};

}  // namespace voidhop
