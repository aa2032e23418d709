#pragma once

#include "game/signals/ValueObjects.h"
#include "platform/core/Signal.h"

/// Requests to change the level in play. Each runs the command of its name.
namespace voidhop {

struct EditLevelSig : Signal<LevelVO> {};
/// Play sends it too, to put the ship where its sprite stands after a refuelling.
struct EditBodySig : Signal<BodyParamsVO> {};
struct EditCreateBodySig : Signal<CreateBodyVO> {};
struct EditDeleteBodySig : Signal<TargetVO> {};
struct EditBodyInfoRequestSig : Signal<std::shared_ptr<Body>> {};

}  // namespace voidhop
