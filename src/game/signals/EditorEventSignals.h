#pragma once

#include <map>

#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

/// What the level editor hears.
namespace voidhop {

/// One body built from each template, by the template's name.
struct TemplatesLoadedSig : Signal<std::map<std::string, std::shared_ptr<Body>>> {};
/// Empty for a body that is not in the level.
struct EditBodyInfoSig : Signal<std::optional<BodyParamsVO>> {};
struct BodyDeletedSig : Signal<std::shared_ptr<Body>> {};
struct BodySpriteBuiltSig : Signal<TargetVO> {};
struct CameraAlignSig : Signal<> {};
/// Answers `SaveExportLevelSig`: whether the level's file was written.
struct LevelExportedSig : Signal<bool> {};
/// Why a level's file could not be read or written, in a line for its designer.
struct LevelFileErrorSig : Signal<std::string> {};

}  // namespace voidhop
