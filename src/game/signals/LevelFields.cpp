/*
 * Ties the keys of a level's border and settings to the members of `LevelVO`, and sets how large a
 * value may be from the name of its field alone. Each table is built on the first call and shared
 * by later ones; it holds pointers to members, not values, so one table serves every level.
 */
#include "game/signals/LevelFields.h"

#include <algorithm>
#include <limits>

#include "platform/core/Fields.h"

namespace voidhop {
namespace {

/// Beyond this a place in the level has no fractions of a pixel left to move by.
constexpr double LARGEST_LENGTH = 1e15;
/// The product of two such is still finite.
constexpr double LARGEST_QUANTITY = 1e150;

// A length that is missing here, and whose name does not start with "border", gets the far larger
// limit for quantities.
constexpr std::string_view LENGTHS[] = {
    "x",       "y",       "left",         "top",      "width",    "height",
    "cameraX", "cameraY", "gravityReach", "lowOrbit", "headSize", "path_waypoints"};

}  // namespace

const FieldTable<LevelVO>& borderFields() {
    static const FieldTable<LevelVO> table{
        {"left", &LevelVO::borderLeft},
        {"top", &LevelVO::borderTop},
        {"width", &LevelVO::borderWidth},
        {"height", &LevelVO::borderHeight},
    };
    return table;
}

const FieldTable<LevelVO>& settingFields() {
    // `backgroundSkin` is text and the rest are numbers, so code that walks the table must handle
    // both types.
    static const FieldTable<LevelVO> table{
        {"maxEngineVelocity", &LevelVO::maxEngineVelocity},
        {"engineAcceleration", &LevelVO::engineAcceleration},
        {"spaceDragDeceleration", &LevelVO::spaceDragDeceleration},
        {"fuelTotal", &LevelVO::fuelTotal},
        {"fuelInitPercent", &LevelVO::fuelInitPercent},
        {"fuelBurnRate", &LevelVO::fuelBurnRate},
        {"oxygenTotal", &LevelVO::oxygenTotal},
        {"silverTime", &LevelVO::silverTime},
        {"goldTime", &LevelVO::goldTime},
        {"silverCheckpoints", &LevelVO::silverCheckpoints},
        {"goldCheckpoints", &LevelVO::goldCheckpoints},
        {"backgroundSkin", &LevelVO::backgroundSkin},
        {"backgroundParallax", &LevelVO::backgroundParallax},
        {"junkParallax", &LevelVO::junkParallax},
        {"cameraX", &LevelVO::cameraX},
        {"cameraY", &LevelVO::cameraY},
        {"cameraZoom", &LevelVO::cameraZoom},
    };
    return table;
}

double largestValueOf(std::string_view name) {
    // An angle of any size can be folded.
    if (name == "angle" || name.ends_with("Angle") || name == "rotationSpeed") {
        // The suffix is matched with a capital A, so plain `angle` needs its own test. The largest
        // finite double still leaves infinity out.
        return std::numeric_limits<double>::max();
    }
    // `borderLeft` passes by its prefix and `left` by the list, so both get 1e15; `fuelTotal`
    // matches neither and gets 1e150.
    const bool isLength = name.starts_with("border") || std::ranges::count(LENGTHS, name) > 0;
    return isLength ? LARGEST_LENGTH : LARGEST_QUANTITY;
}

}  // namespace voidhop
