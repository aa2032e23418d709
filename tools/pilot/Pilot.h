#pragma once

#include <optional>

#include "harness/PlayedGame.h"
#include "pilot/FlightPlan.h"
#include "platform/core/Random.h"

namespace voidhop {

/// How a flight went.
struct Flight {
    struct Moment {
        Point position;
        double speed, fuel, oxygen;
        bool firing;
    };

    /// One for each frame.
    std::vector<Moment> track;
    /// For each leg that was begun, the frame on which it ended.
    std::vector<size_t> legEnds;
    /// Only for a win.
    std::optional<ScoreVO> score;
    /// Why it is no win.
    std::string trouble;
};

/// Flies a plan as a person would: with one finger on the screen, which takes time to react and to
/// move, and can touch only what shows.
class Pilot {
public:
    static constexpr int SLIP_FRAMES = 3;

    /// With a seed, each touch and each lift comes up to `SLIP_FRAMES` early or late.
    explicit Pilot(PlayedGame& game, std::optional<int> seed = {});

    /// Takes over a level whose countdown has just ended.
    Flight fly(const FlightPlan& plan);
    /// Goes back to the map and starts the level afresh first.
    Flight flyLevel(int id, const FlightPlan& plan);

private:
    void flyLeg(const FlightPlan::Leg& leg);
    void moveFingerTo(const std::string& objectId);
    std::optional<Point> touchablePoint(const std::string& objectId);
    void wait(int frames);
    void step();
    int slip();
    bool over() { return game_.won() || !flight_.trouble.empty(); }

    PlayedGame& game_;
    std::optional<ParkMiller> slips_;
    Flight flight_;
    std::string held_;
    Point finger_;
    bool refuelling_ = false;
    int refuellingsEnded_ = 0;
    int wormholesLeft_ = 0;
    Connections listeners_;
};

/// The plan of a player who only ever holds the home planet of the level in play.
FlightPlan justHoldingHome(PlayedGame& game);

}  // namespace voidhop
