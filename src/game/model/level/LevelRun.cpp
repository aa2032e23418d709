/*
 * Runs a level frame by frame. A step first lets the bodies move and act on the ship, then saves a
 * checkpoint if a new orbit was entered, moves the ship, tests for failure and sends the results
 * out as signals. `state_` tells whether the run is still open, and `dockingPhase_` stops the
 * ship's motion once it has docked. Listeners may remove bodies or end the run in the middle of a
 * step, so the ship and the state are read again along the way. `returnTo` sets a failed run
 * flying again.
 */
#include "game/model/level/LevelRun.h"

#include <algorithm>
#include <utility>

#include "game/Settings.h"
#include "game/model/level/LevelSignals.h"
#include "game/model/level/PathGuide.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

constexpr double DOCKING_DELAY = 1;    // seconds
constexpr double EXIT_CLEARANCE = 30;  // pixels

constexpr Failure SWALLOWED{ScoreVO::FAIL_BLACKHOLE, "BOOM"};
constexpr Failure BURNT{ScoreVO::FAIL_HYPERNOVA, "BOOM"};
constexpr Failure CRASHED{ScoreVO::FAIL_COMET, "CRASH"};
constexpr Failure STRAYED{ScoreVO::FAIL_BORDER, "OUT!"};
constexpr Failure SUFFOCATED{ScoreVO::FAIL_OXYGEN, "NO OXYGEN!"};

/// At least enough for the ship to coast clear of the wormhole's reach.
double exitSpeed(const BodyOrbitable& exit, double entrySpeed) {
    const double drag = BodyShip::SPACE_DRAG_DECELERATION / BodyShip::MAX_ENGINE_VELOCITY;
    const double speed =
        std::sqrt(2 * (exit.gravityReach + EXIT_CLEARANCE) * drag / Settings::FRIM_TARGET_FPS);
    // With a `MAX_ENGINE_VELOCITY` of 0 the drag is infinite or NaN, and the ship then keeps its
    // entry speed.
    return std::isfinite(speed) ? std::max(speed, entrySpeed) : entrySpeed;
}

}  // namespace

LevelRun::LevelRun(LevelSignals& signals, const LevelVO& parameters, PathGuideVO& pathGuide,
                   Endings endings)
    : signals_(signals),
      parameters_(parameters),
      pathGuide_(pathGuide),
      endings_(std::move(endings)),
      refuelling_(signals.tankShip),
      snapshots_(parameters.id, bodies_) {}

void LevelRun::step(double factor) {
    // The clocks keep real time, but a longer move could carry the ship through a low orbit.
    const double seconds = factor / Settings::FRIM_TARGET_FPS;
    // At a factor of 3 the clocks gain the time of three frames, while the bodies move by one.
    factor = std::min(factor, 1.0);

    waitInDock(seconds);
    snapshots_.beginStep();
    // A hold freezes the ship in the middle of its capture, which must not count again and again.
    const bool wasHeld = refuelling_.holdsShip();
    moveBodies(factor);

    // Fetched only now, as a listener may have removed the ship during `moveBodies`.
    const Ship ship = bodies_.ship();
    if (!ship || state_ == State::ABANDONED) return;
    levelTimeElapsed_ += seconds;
    // A ship that is docked, or hidden on its way through a wormhole, is not moved, tested for
    // failure or shown on the gauges, though the level time still counts.
    if (ship->visible && dockingPhase_ != DockingPhase::DOCKED) {
        if (ship->justEnteredNewOrbit() && !wasHeld && state_ == State::FLYING) {
            signals_.saveCheckpoint.dispatch({ship->x, ship->y, ship->fuel});
        }
        if (!refuelling_.holdsShip()) moveShip(ship, factor);
        checkFailures(*ship);
        // The failure may have led its listener to abandon the run, and then nothing more is sent.
        if (state_ == State::ABANDONED) return;
        sendGauges(*ship);
    }
    sendPathGuide(*ship);
    signals_.bulkUpdate.dispatch(snapshots_.refresh(seconds));
}

void LevelRun::waitInDock(double seconds) {
    if (dockingPhase_ != DockingPhase::DOCKED || !bodies_.ship()) return;
    dockingTimer_ += seconds;
    if (dockingTimer_ <= DOCKING_DELAY) return;
    state_ = State::COMPLETED;
    endings_.completed();
}

void LevelRun::moveBodies(double factor) {
    // By value: a listener may remove the body, or the ship, from the level.
    for (std::shared_ptr<Body> body : bodies_.stepOrder()) {
        if (state_ == State::ABANDONED) return;
        if (!body) continue;
        body->update(factor);
        // Fetched anew for each body, since the update may have removed the ship. Its visibility
        // is tested again too: once a wormhole has hidden it, the bodies that follow in this step
        // leave it alone.
        const Ship ship = bodies_.ship();
        // `moveShip` announces the ship later, after it has moved.
        if (body == ship) continue;
        announce(body);
        if (ship && ship->visible && state_ != State::ABANDONED) actOnShip(ship, body, factor);
    }
}

void LevelRun::actOnShip(const Ship& ship, const std::shared_ptr<Body>& body, double factor) {
    if (const auto orbitable = std::dynamic_pointer_cast<BodyOrbitable>(body)) {
        attract(ship, orbitable, factor);
    } else if (body->kind == BodyKind::DUST_FIELD) {
        if (ship->applyField(static_cast<BodyDustField&>(*body))) snapshots_.shipIsInside(*body);
    } else if (body->kind == BodyKind::COMET) {
        const auto& comet = static_cast<BodyComet&>(*body);
        if (ship->applyComet(comet, factor) < comet.headSize) fail(CRASHED);
    }
}

void LevelRun::attract(const Ship& ship, const std::shared_ptr<BodyOrbitable>& body,
                       double factor) {
    const double distance = ship->applyGravity(body, factor);
    if (distance < body->gravityReach) snapshots_.shipIsInside(*body);

    switch (body->kind) {
        case BodyKind::ASTEROID:
            refuelling_.serve(ship, std::static_pointer_cast<BodyOrbitableAsteroid>(body), distance,
                              factor);
            break;
        case BodyKind::HOME: approachHome(ship, body, distance); break;
        case BodyKind::WORMHOLE:
            // The ship is put at the exit's very centre, where it touches at once. Without the
            // test of `ignoredBody`, an exit with a target of its own would take it in again.
            if (body->touches(distance) && body != ship->ignoredBody.lock()) {
                enterWormhole(ship, static_cast<BodyOrbitableWormHole&>(*body));
            }
            break;
        case BodyKind::BLACK_HOLE:
            if (body->touches(distance)) fail(SWALLOWED);
            break;
        case BodyKind::HYPERNOVA:
            // The distance plays no part: once the countdown has run out, the run fails wherever
            // the visible ship is.
            if (static_cast<BodyOrbitableHypernova&>(*body).countdown <= 0) fail(BURNT);
            break;
        default: break;
    }
}

// The phase goes from AWAY through APPROACHING to DOCKED, so each signal is sent once per
// approach. The second test is no `else`, because a ship may come within reach and touch in the
// same step. `returnTo` sets the phase back to AWAY.
void LevelRun::approachHome(const Ship& ship, const std::shared_ptr<BodyOrbitable>& home,
                            double distance) {
    if (dockingPhase_ == DockingPhase::AWAY && distance <= home->gravityReach) {
        Logger::info("HOME orbiting");
        dockingPhase_ = DockingPhase::APPROACHING;
        signals_.disableControls.dispatch();
        snapshots_.shipIsInside(*home);
    }
    if (dockingPhase_ == DockingPhase::APPROACHING && home->touches(distance)) {
        Logger::info("HOME docking");
        dockingPhase_ = DockingPhase::DOCKED;
        dockingTimer_ = 0;
        signals_.dockShip.dispatch({ship, home});
    }
}

/// The ship waits hidden at the exit until the scene has scrolled there.
void LevelRun::enterWormhole(const Ship& ship, const BodyOrbitableWormHole& entry) {
    const auto exit = bodies_.exitOf(entry);
    // A wormhole that leads nowhere leaves the ship as it was.
    if (!exit) return;
    ship->moveTo(exit->position());
    // `exitAngle` is in degrees and `angle` in radians: 90 and 0 give a heading of half pi. The
    // entry speed is read before `setDirection` replaces it.
    ship->setDirection(toRadians(exit->exitAngle) + exit->angle,
                       exitSpeed(*exit, ship->velocitySize()));
    ship->setIgnoredBody(exit);
    ship->visible = false;
    // Set before the signals go out, so that a listener may call `finishTransit` at once.
    pendingReappearTarget_ = exit;
    signals_.bodyUpdated.dispatch(ship);
    signals_.forcedScroll.dispatch(exit->position());
}

void LevelRun::finishTransit() {
    // The target is cleared as it is read, so a second call does nothing.
    const auto exit = std::exchange(pendingReappearTarget_, nullptr);
    if (!exit || !bodies_.ship()) return;
    bodies_.ship()->visible = true;
    signals_.shipReappeared.dispatch(exit);
}

void LevelRun::moveShip(const Ship& ship, double factor) {
    ship->updateMotion(factor);
    // No later step would put out the jets of a ship that has just been lost.
    if (state_ != State::FLYING) ship->setJetsFiring(false);
    ship->mouseEnabled = !parameters_.updatesEnabled;
    announce(ship);
}

// A ship exactly on the border is still inside. If it strays and runs out of oxygen in the same
// step, the border is the reason given, since `fail` accepts only the first.
void LevelRun::checkFailures(const BodyShip& ship) {
    const Rect border = parameters_.border();
    if (ship.x < border.x || ship.x > border.right() || ship.y < border.y ||
        ship.y > border.bottom()) {
        fail(STRAYED);
    }
    if (ship.oxygenLeft <= 0) fail(SUFFOCATED);
}

void LevelRun::fail(const Failure& failure) {
    if (state_ != State::FLYING) return;
    // Changed before the callback, so that a failure raised from within it is ignored, and a state
    // that it sets, as through `returnTo`, is not overwritten.
    state_ = State::FAILED;
    endings_.failed(failure);
}

// Needs a ship in the level. It gets back the place and fuel of the checkpoint and stands still
// without a target, while the level time is not turned back.
void LevelRun::returnTo(const CheckpointVO& checkpoint) {
    const Ship ship = bodies_.ship();
    // First, because the scene answers by putting the ship where it had carried it.
    refuelling_.release(ship);
    dockingPhase_ = DockingPhase::AWAY;
    state_ = State::FLYING;
    ++checkpointsUsed_;

    ship->moveTo({checkpoint.x, checkpoint.y});
    ship->fuel = checkpoint.fuel;
    ship->setDirection(ship->angle, 0);
    ship->setTarget(nullptr);
    signals_.bodyUpdated.dispatch(ship);
}

void LevelRun::remove(const std::shared_ptr<Body>& body) {
    // This must come first: once `bodies_` has removed the ship, `ship()` no longer gives it to
    // `release`.
    if (body == bodies_.ship() || refuelling_.isHolder(*body)) refuelling_.release(bodies_.ship());
    bodies_.remove(body);
}

void LevelRun::announce(const std::shared_ptr<Body>& body) {
    signals_.bodyUpdated.dispatch(body);
    // Cleared after the dispatch, so the listeners still see the flag as it was.
    body->dirty = false;
}

void LevelRun::sendFullSnapshot() {
    signals_.bulkUpdate.dispatch(snapshots_.takeFull());
}

void LevelRun::sendGauges(const BodyShip& ship) {
    // A fuel of 30 out of 120 gives 25. A total of 0 would otherwise divide by zero.
    const double fuelPercent =
        BodyShip::FUEL_TOTAL == 0 ? 0 : ship.fuel / BodyShip::FUEL_TOTAL * 100;
    signals_.updateShipHUD.dispatch({fuelPercent, BodyShip::OXYGEN_TOTAL, ship.oxygenLeft});
}

void LevelRun::sendPathGuide(const BodyShip& ship) {
    const auto target = ship.getTargetBody();
    if (!target) return;
    // The guide is filled in even when the tank is empty; only the signal to draw it depends on
    // fuel.
    fillPathGuide(pathGuide_, ship, *target);
    if (ship.fuel > 0) signals_.drawPathGuide.dispatch(pathGuide_);
}

}  // namespace voidhop
