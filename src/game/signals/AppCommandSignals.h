#pragma once

#include <map>

#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

/// Requests of the application shell. Each runs the command of its name.
namespace voidhop {

using LaunchVars = std::map<std::string, std::string>;

struct AppInitSig : Signal<> {};
struct ParseLaunchVarsSig : Signal<LaunchVars> {};
/// The key code.
struct KeyDownSig : Signal<int> {};
struct KeyUpSig : Signal<int> {};
struct FatalErrorSig : Signal<ErrorVO> {};

}  // namespace voidhop
