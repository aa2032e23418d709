#pragma once

#include "game/model/level/LevelBodies.h"
#include "game/signals/GameSnapshot.h"

namespace voidhop {

/// Keeps the `GameSnapshot` of a run: the ship in every step, and all the bodies now and then.
class SnapshotRecorder {
public:
    SnapshotRecorder(int levelId, const LevelBodies& bodies) : levelId_(levelId), bodies_(bodies) {}

    /// The ship counts as having left every reach and field until it is found in one again.
    void beginStep();
    void shipIsInside(const Body& body);

    std::shared_ptr<const GameSnapshot> takeFull();
    /// After a step of that length.
    std::shared_ptr<const GameSnapshot> refresh(double seconds);

private:
    void recordShip();

    int levelId_;
    const LevelBodies& bodies_;
    std::shared_ptr<GameSnapshot> snapshot_ = std::make_shared<GameSnapshot>();
    double secondsSinceFull_ = 0;
    std::string_view event_;
    std::string eventTarget_;
};

}  // namespace voidhop
