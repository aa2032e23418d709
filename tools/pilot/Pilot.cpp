/*
 * Flies a plan by stepping the game and working one finger on its input. Time passes only in
 * `step()`, which advances a frame and records it, so reacting, travelling and zooming are part of
 * the flight too. Signals from the game fill in the score or the trouble, and a win or any trouble
 * makes the loops run out through `over()`.
 */
#include "pilot/Pilot.h"

#include <algorithm>

#include "game/model/LevelModel.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "platform/gpu/Scene.h"

namespace voidhop {
namespace {

/// From seeing the moment to the finger's moving. It leaves room to slip early.
constexpr int REACTION_FRAMES = Pilot::SLIP_FRAMES;
/// From lifting the finger to putting it down elsewhere.
constexpr int TRAVEL_FRAMES = 6;
constexpr int WHEEL_NOTCH_FRAMES = 5;
constexpr size_t PATIENCE_FRAMES = 240 * 30;

/// Where a finger can go: clear of the screen's edges, the gauges and the buttons.
Rect reachableArea(const Stage& stage) {
    // On a stage of 800 by 600 this spans x from 16 to 784 and y from 70 to 584.
    return {16, 70, stage.stageWidth() - 32, stage.stageHeight() - 86};
}

}  // namespace

Pilot::Pilot(PlayedGame& game, std::optional<int> seed) : game_(game) {
    // Spread out, since the generator's first numbers from small seeds are all small.
    if (seed) slips_.emplace(*seed * 123456791.0);
    // Endings are counted, not flagged, so that a leg can compare with the count at its start. The
    // listeners hold `this`, so the pilot must stay where it is while they are connected.
    listeners_ += game.get<TankShipSig>().add([this](const ShipDockVO& docking) {
        refuelling_ = docking.active;
        refuellingsEnded_ += !docking.active;
    });
    listeners_ += game.get<ShipReappearedSig>().add([this] { ++wormholesLeft_; });
    listeners_ +=
        game.get<CompleteGameSig>().add([this](const ScoreVO& score) { flight_.score = score; });
    listeners_ += game.get<LevelFailedSig>().add(
        [this](const ScoreVO& score) { flight_.trouble = score.failType; });
}

Flight Pilot::flyLevel(int id, const FlightPlan& plan) {
    game_.pressKey(key::BACK);
    game_.startLevel(id);
    return fly(plan);
}

Flight Pilot::fly(const FlightPlan& plan) {
    flight_ = {};
    refuelling_ = false;
    for (const FlightPlan::Leg& leg : plan.legs) {
        if (over()) break;
        flyLeg(leg);
        flight_.legEnds.push_back(flight_.track.size());
    }
    if (!over()) flight_.trouble = "the plan ends before the level";
    // Lifts a finger that is still down, so that the next flight starts without a touch.
    if (!std::exchange(held_, {}).empty()) game_.input().release(finger_);
    return flight_;
}

void Pilot::flyLeg(const FlightPlan::Leg& leg) {
    // Taken before the finger moves, so a refuelling that ends meanwhile counts for this leg. The
    // leg's seconds start only after the move.
    const int refuellingsBefore = refuellingsEnded_;
    const int wormholesBefore = wormholesLeft_;
    if (leg.held != held_) moveFingerTo(leg.held);

    const size_t firstFrame = flight_.track.size();
    const auto arrived = [&](const FlightPlan::Condition& holds) {
        return holds({game_, held_, (flight_.track.size() - firstFrame) / Clock::FRAME_RATE,
                      refuelling_, refuellingsEnded_ > refuellingsBefore,
                      wormholesLeft_ > wormholesBefore});
    };
    while (!over() && !std::ranges::all_of(leg.until, arrived)) step();
}

void Pilot::moveFingerTo(const std::string& objectId) {
    // 3 frames and a slip of -3 to 3 make a wait of 0 to 6.
    wait(REACTION_FRAMES + slip());
    if (!std::exchange(held_, {}).empty()) {
        game_.input().release(finger_);
        if (!objectId.empty()) wait(TRAVEL_FRAMES + slip());
    }
    if (objectId.empty()) return;

    std::optional<Point> point;
    while (!over() && !(point = touchablePoint(objectId))) {
        // Gives up only when the view is zoomed out fully and no scroll is pending. The trouble
        // makes the `wait` below return at once, and the loop ends without a point.
        if (!game_.camera().pendingScroll && game_.camera().zoom() <= Camera::MIN_ZOOM) {
            flight_.trouble = objectId + " cannot be touched";
        }
        game_.input().wheel(reachableArea(game_.stage()).center(), -3);
        wait(WHEEL_NOTCH_FRAMES);
    }
    if (!point) return;
    held_ = objectId;
    finger_ = *point;
    game_.input().press(finger_);
}

std::optional<Point> Pilot::touchablePoint(const std::string& objectId) {
    const auto* body = dynamic_cast<const BodyOrbitable*>(game_.body(objectId).get());
    if (!body || game_.camera().pendingScroll) return std::nullopt;

    // The middle if it can be had, or else somewhere well inside the ring.
    const double radius = 0.6 * body->gravityReach * game_.camera().zoom();
    // Offsets are in screen units: a reach of 100 at zoom 0.5 gives 0.6 * 100 * 0.5 = 30.
    for (const Point offset : {Point{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const Point point = game_.onScreen(objectId) + offset * radius;
        // The hit must be the body's own sprite, so a spot covered by something else is passed
        // over.
        if (reachableArea(game_.stage()).contains(point) &&
            gpu::Scene::current()->root()->hitTest(point, true) == &game_.sprite(objectId)) {
            return point;
        }
    }
    return std::nullopt;
}

void Pilot::wait(int frames) {
    while (frames-- > 0 && !over()) step();
}

void Pilot::step() {
    game_.step();
    const BodyShip& ship = game_.ship();
    flight_.track.push_back(
        {ship.position(), ship.velocitySize(), ship.fuel, ship.oxygenLeft, ship.jetsFiring()});
    // Ends a flight whose conditions never come true.
    if (flight_.track.size() >= PATIENCE_FRAMES) flight_.trouble = "nothing more happens";
}

int Pilot::slip() {
    // The remainder by 7 is 0 to 6, which becomes -3 to 3; without a seed there is no slip.
    return slips_ ? static_cast<int>(slips_->nextInt() % (2 * SLIP_FRAMES + 1)) - SLIP_FRAMES : 0;
}

// Needs a level already loaded, as it searches that level's bodies.
FlightPlan justHoldingHome(PlayedGame& game) {
    const Bodies& bodies = game.get<LevelModel>().bodies();
    const auto home = std::ranges::find(bodies, BodyKind::HOME, &Body::kind);
    if (home == bodies.end()) throw std::runtime_error("the level has no home planet");
    return FlightPlan::parse("hold " + (*home)->object_id + " until won");
}

}  // namespace voidhop
