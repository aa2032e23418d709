#pragma once

#include "game/resources/AssetMap.h"
#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

/// What the application shell reports.
namespace voidhop {

/// Runs the wiring. Only the context has an instance.
struct AppStartedSig : Signal<> {};
struct AppInitedSig : Signal<> {};
/// The time since the last one, in frames; not sent while the application is deactivated.
struct EnterFrameSig : Signal<double> {};
struct AppResizeSig : Signal<AppResizeVO> {};
struct LibraryAssetsLoadedSig : Signal<AssetMap> {};
struct FatalErrorOccuredSig : Signal<ErrorVO> {};

}  // namespace voidhop
