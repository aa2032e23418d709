#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace voidhop {

class Body;

/// What the lessons watch of the ship. Bodies are named by `object_id`, and none by the empty text.
struct ShipSnapshot {
    /// The ship is inside a gravity reach or a dust field; it was, and is now outside them all.
    static constexpr std::string_view ENTER_ORBIT = "enter_orbit";
    static constexpr std::string_view LEFT_ORBIT = "left_orbit";

    double x = 0;
    double y = 0;
    double speed = 0;  // pixels per frame
    std::string event;
    std::string eventTarget;
    std::string parent;
};

/// The state of the level after a step. The same object is sent, refreshed, until the next full
/// snapshot replaces it, so a listener copies what it wants to keep.
struct GameSnapshot {
    static constexpr std::string_view SHIP_KEY = "ship";

    /// A copy of each body. The ship's is current; the others are up to 0.4 s old.
    std::unordered_map<std::string, std::shared_ptr<const Body>> GameObjects;
    ShipSnapshot ship;
    std::string clickTarget;
    int level_id = 0;
};

}  // namespace voidhop
