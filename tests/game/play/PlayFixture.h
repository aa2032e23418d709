#pragma once

#include <gmock/gmock.h>

#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "harness/Log.h"
#include "harness/PlayedGame.h"

/// Small levels for the play tests, and ways to tell what is heard.
namespace voidhop {

/// A level without a lesson, and with one after it.
inline constexpr int LEVEL = 7;

/// Writes a level with "ship" at (500, 1000) and the camera on (800, 1000).
/// `bodies` is a JSON list; `settings` an object, laid over that camera.
void writeFixture(std::string_view bodies, std::string_view settings = "{}", int id = LEVEL,
                  Point size = {3000, 2000});

/// Home, 600 to the right of the ship.
inline constexpr std::string_view NEAR_HOME =
    R"([{"template": "home1", "object_id": "home", "x": 1100, "y": 1000}])";

/// "rock" on the way to home.
inline constexpr std::string_view ROCK_AND_HOME = R"([
    {"template": "asteroid01", "object_id": "rock", "x": 750, "y": 1000},
    {"template": "home1", "object_id": "home", "x": 1200, "y": 1000}])";

/// Whether the sound has been played since this was last asked.
bool heard(const std::string& sound);
bool loopIsAudible(const std::string& sound);

/// Holds the body until the ship is in its orbit, and lets go.
void flyInto(PlayedGame& game, std::string_view objectId);
void flyHome(PlayedGame& game);

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ") against (" << expected.x << ", "
                     << expected.y << ")";
    return (arg - expected).length() <= tolerance;
}

}  // namespace voidhop
