#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The records of the level map: which levels there are, and how far the player has come.
namespace voidhop {

struct SectorEntry {
    int id = 0;
    bool locked = false;
};
using SectorList = std::vector<SectorEntry>;

struct LevelEntry {
    int id = 0;
    int sector_id = 0;
    std::string status;
};
/// The levels of one sector, in the order of their ids.
using LevelList = std::vector<LevelEntry>;

/// The best run of a level.
struct LevelResult {
    /// Seconds.
    double time = 0;
    double checkpointsUsed = 0;
    int award = 0;

    bool operator==(const LevelResult&) const = default;
};

/// By level id. A level that is not in it is locked, and one without a result is open.
using ProgressTable = std::map<int, std::optional<LevelResult>>;

struct UserData {
    std::string name;
    /// The player model's own table: whoever keeps it sees later results too.
    std::shared_ptr<const ProgressTable> finishedLevels;
};

}  // namespace voidhop
