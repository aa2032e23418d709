#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Numbers.h"

/// The plain records that signals carry. Times are seconds, angles radians and lengths level
/// pixels.
namespace voidhop {

class Body;
class BodyOrbitable;
class BodyShip;
class IBodySprite;

/// How a level ended, won or lost.
struct ScoreVO {
    static constexpr const char* FAIL_NONE = "";
    static constexpr const char* FAIL_OXYGEN = "no oxygen";
    static constexpr const char* FAIL_BORDER = "border cross";
    static constexpr const char* FAIL_COMET = "comet crash";
    static constexpr const char* FAIL_BLACKHOLE = "black hole";
    static constexpr const char* FAIL_HYPERNOVA = "hypernova explosion";

    // Also the frames of the award clips, and what the saved progress holds.
    static constexpr int AWARD_NONE = 0;
    static constexpr int AWARD_BRONZE = 1;
    static constexpr int AWARD_SILVER = 2;
    static constexpr int AWARD_GOLD = 3;

    /// The time flown, less the bonus for fuel left; 0 for a failure.
    double time = 0;
    /// The record before this result; -1 when there was none.
    double bestTime = 0;
    double fuel = 0;
    double oxygen = 0;
    int level_id = 0;
    std::string failType = FAIL_NONE;
    /// -1 when no level follows.
    int nextLevel = -1;

    // Set only for a completed level.
    double checkpointsUsed = NOT_A_NUMBER;
    double silverTime = NOT_A_NUMBER;
    double goldTime = NOT_A_NUMBER;
    double silverCheckpoints = NOT_A_NUMBER;
    double goldCheckpoints = NOT_A_NUMBER;
    int award = AWARD_BRONZE;
    /// Kept in the player's progress. A trial in the editor keeps nothing, so it beats no record.
    bool stored = true;

    /// The award that the time and the checkpoints used earn under the limits.
    int earnedAward() const {
        if (time < goldTime && checkpointsUsed <= goldCheckpoints) return AWARD_GOLD;
        if (time < silverTime && checkpointsUsed <= silverCheckpoints) return AWARD_SILVER;
        return AWARD_BRONZE;
    }
};

/// The parameters of a level as it was built, restarted or edited.
struct LevelVO {
    int id = 0;
    int sectorid = 0;
    /// Freshly loaded, as opposed to restarted.
    bool firstStart = false;
    /// False while the level is being edited.
    bool updatesEnabled = true;

    double borderLeft = 0;
    double borderTop = 0;
    double borderWidth = 0;
    double borderHeight = 0;

    std::string backgroundSkin;
    double backgroundParallax = 0;
    double junkParallax = 1;

    double maxEngineVelocity = 0;
    double engineAcceleration = 0;
    double spaceDragDeceleration = 0;
    double fuelTotal = 0;
    double fuelInitPercent = 0;
    double fuelBurnRate = 0;
    double oxygenTotal = 0;

    double silverTime = 0;
    double goldTime = 0;
    double silverCheckpoints = 0;
    double goldCheckpoints = 0;

    double cameraX = 0;
    double cameraY = 0;
    double cameraZoom = 1;

    Rect border() const { return {borderLeft, borderTop, borderWidth, borderHeight}; }
};

struct ShipHUDVO {
    double fuelPercent = 0;
    double oxygenTimeTotal = 0;
    double oxygenTimeLeft = 0;
};

/// A body, and settings for it under the keys of a level's body records.
struct BodyParamsVO {
    std::shared_ptr<Body> body;
    std::shared_ptr<const Json> params;
    /// Whether the edit is announced with `BodyUpdatedSig`.
    bool allowPositionUpdate = true;
};

struct EndGameVO {
    std::string text;
    bool hasCheckpoints = false;
};

/// The ship, and the home planet it docks at or the asteroid it refuels from.
struct ShipDockVO {
    std::shared_ptr<BodyShip> ship;
    std::shared_ptr<BodyOrbitable> dock;
    /// False once the fuel and the oxygen have stopped flowing.
    bool active = true;
};

struct CheckpointVO {
    double x = 0;
    double y = 0;
    double fuel = 0;
};

struct CreateBodyVO {
    double x = 0;
    double y = 0;
    std::string template_;
};

/// The guide from the ship to its target. The sign of a radius is the direction of that orbit.
struct PathGuideVO {
    /// Free flight: from the ship at `p1` to `p2`.
    static constexpr int KIND_LINE = 0;
    /// The target is reached: its orbit `r1` around `p1`.
    static constexpr int KIND_CIRCLE = 1;
    /// Along the orbit `r1` around `p1` from `a1` to `a2`, then on to the orbit `r2` around `p2`.
    static constexpr int KIND_ARCLINE = 2;

    Point p1, p2;
    double r1 = NOT_A_NUMBER, r2 = NOT_A_NUMBER;
    double a1 = NOT_A_NUMBER, a2 = NOT_A_NUMBER;
    int kind = KIND_LINE;
};

/// The `data` of a level document, shared with the level database's cache.
struct LevelJSONVO {
    std::shared_ptr<Json> json;
    int id = 0;
};

struct ErrorVO {
    std::optional<std::string> message;
    int code = 0;
    std::optional<std::string> stackTrace;

    std::string toString() const {
        return "ErrorVO:[message=" + message.value_or("null") + ", code=" + std::to_string(code) +
               ",stakTrace=" + stackTrace.value_or("null") + "]";
    }
};

/// A touched body. Without one, the ship is to have no target.
struct TargetVO {
    std::shared_ptr<Body> target;
    /// Good only while the signal is being dispatched.
    IBodySprite* sprite = nullptr;
};

/// In stage pixels.
struct AppResizeVO {
    double width = 0;
    double height = 0;
};

/// Where a scene's camera stands.
struct LevelDragVO {
    Point scrollOffset;
    Point junkLayerOffset;
    double zoom = 1;
};

}  // namespace voidhop
