#pragma once

#include "pilot/Pilot.h"

namespace voidhop {

/// Lays the bodies' names and paths and a flight's track over the level on screen: orange where the
/// engine fires, white where the ship coasts, with the number of each leg where it ends.
void drawRouteMap(PlayedGame& game, const Flight& flight);

}  // namespace voidhop
