/*
 * Takes checkpoints newest first: of A, B and C, getLast(2) removes C and B and returns B, while
 * getLast(4) empties the stack and returns none.
 */
#include "game/model/CheckpointModel.h"

namespace voidhop {

std::optional<CheckpointVO> CheckpointModel::getLast(int count) {
    std::optional<CheckpointVO> taken;
    for (; count > 0; --count) {
        if (checkPoints_.empty()) return std::nullopt;
        taken = checkPoints_.back();
        checkPoints_.pop_back();
    }
    return taken;
}

}  // namespace voidhop
