#pragma once

#include <functional>

#include "game/model/level/LevelBodies.h"
#include "game/model/level/Refuelling.h"
#include "game/model/level/SnapshotRecorder.h"
#include "game/signals/ValueObjects.h"

namespace voidhop {

struct LevelSignals;

/// One way to lose a level.
struct Failure {
    std::string_view kind;  // one of the `FAIL_` texts of `ScoreVO`
    std::string_view logLine;
};

/// One attempt at a level, from its build to the next: the bodies, the clock and the world step.
///
/// The step in which the level ends still runs to its finish, but the first end stands.
class LevelRun {
public:
    enum class State { FLYING, FAILED, COMPLETED, ABANDONED };

    struct Endings {
        std::function<void()> completed;
        std::function<void(const Failure&)> failed;
    };

    /// `pathGuide` is the one guide that every step draws afresh and sends.
    LevelRun(LevelSignals& signals, const LevelVO& parameters, PathGuideVO& pathGuide,
             Endings endings);
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    void step(double factor);
    void finishTransit();
    void returnTo(const CheckpointVO& checkpoint);
    void remove(const std::shared_ptr<Body>& body);

    /// Another run has taken its place, perhaps in the middle of a step. It falls silent.
    void abandon() { state_ = State::ABANDONED; }

    /// Shows the body to the views as it is now.
    void announce(const std::shared_ptr<Body>& body);
    void sendFullSnapshot();

    LevelBodies& bodies() { return bodies_; }
    State state() const { return state_; }
    double levelTimeElapsed() const { return levelTimeElapsed_; }
    int checkpointsUsed() const { return checkpointsUsed_; }

private:
    enum class DockingPhase { AWAY, APPROACHING, DOCKED };
    using Ship = std::shared_ptr<BodyShip>;

    void waitInDock(double seconds);
    void moveBodies(double factor);
    void actOnShip(const Ship& ship, const std::shared_ptr<Body>& body, double factor);
    void attract(const Ship& ship, const std::shared_ptr<BodyOrbitable>& body, double factor);
    void approachHome(const Ship& ship, const std::shared_ptr<BodyOrbitable>& home,
                      double distance);
    void enterWormhole(const Ship& ship, const BodyOrbitableWormHole& entry);
    void moveShip(const Ship& ship, double factor);
    void checkFailures(const BodyShip& ship);
    void sendGauges(const BodyShip& ship);
    void sendPathGuide(const BodyShip& ship);
    void fail(const Failure& failure);

    LevelSignals& signals_;
    const LevelVO& parameters_;
    PathGuideVO& pathGuide_;
    Endings endings_;

    LevelBodies bodies_;
    Refuelling refuelling_;
    SnapshotRecorder snapshots_;

    State state_ = State::FLYING;
    DockingPhase dockingPhase_ = DockingPhase::AWAY;
    double dockingTimer_ = 0;      // seconds
    double levelTimeElapsed_ = 0;  // seconds
    int checkpointsUsed_ = 0;
    std::shared_ptr<Body> pendingReappearTarget_;
};

}  // namespace voidhop
