#pragma once

#include <optional>
#include <vector>

#include "game/signals/ValueObjects.h"

namespace voidhop {

/// The places where asteroids have caught the ship in this run, as a stack.
class CheckpointModel {
public:
    void reset() { checkPoints_.clear(); }
    void add(const CheckpointVO& checkpoint) { checkPoints_.push_back(checkpoint); }

    /// Takes that many off the stack and gives the oldest of them; none if there were too few.
    std::optional<CheckpointVO> getLast(int count = 1);

    bool hasCheckpoint() const { return !checkPoints_.empty(); }
    int checkpointCount() const { return static_cast<int>(checkPoints_.size()); }

private:
    std::vector<CheckpointVO> checkPoints_;
};

}  // namespace voidhop
