#pragma once

#include <functional>
#include <string>
#include <vector>

namespace voidhop {

class PlayedGame;

/// What the pilot knows when it asks whether a leg is over.
struct Situation {
    PlayedGame& game;
    /// The body that this leg holds, or none.
    const std::string& held;
    double secondsInLeg;
    bool refuelling;
    /// Since the leg began.
    bool refuellingEnded;
    bool cameOutOfWormhole;
};

/// The solution of a level, as one would tell it to a player. levels/README.md gives the words.
struct FlightPlan {
    using Condition = std::function<bool(const Situation&)>;

    struct Leg {
        std::string text;
        /// The `object_id` of the body under the finger; empty while coasting.
        std::string held;
        std::vector<Condition> until;
    };

    /// Throws `std::runtime_error`, naming the line that makes no sense.
    static FlightPlan parse(const std::string& text);
    /// The plan that is kept with the tests.
    static FlightPlan ofLevel(int id);

    std::vector<Leg> legs;
};

}  // namespace voidhop
