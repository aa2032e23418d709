#include "game/model/PlayerModel.h"

#include "game/model/ConfigModel.h"
#include "game/model/level/LevelDocument.h"
#include "game/resources/Assets.h"
#include "platform/app/Clock.h"
#include "platform/storage/LocalStore.h"
#include "support/logging/Logger.h"

namespace voidhop {

namespace {

constexpr const char* STORE_NAME = "farstray";

/// Long enough for another copy to finish a save; one that holds the store longer is stopped.
constexpr std::chrono::milliseconds LONGEST_WAIT_AT_QUIT(1000);

using Record = ProgressTable::mapped_type;

/// The faster run as a whole; on equal times, the second.
Record merged(const Record& first, const Record& second) {
    return first && (!second || first->time < second->time) ? first : second;
}

/// Of two copies of the game that finished a level each, the one with the higher award, and on
/// equal awards the faster; on equal times, the first.
Record better(const Record& first, const Record& second) {
    if (!first || !second) return first ? first : second;
    if (first->award != second->award) return first->award > second->award ? first : second;
    return second->time < first->time ? second : first;
}

/// Only the game's own form: "01" would stand in for level 1 and overrule its record.
int parseLevelId(const std::string& key) {
    const std::optional<int> id = levelNumber(key);
    if (!id) throw std::runtime_error("not a level");
    return *id;
}

/// Earlier versions stored a bare time, then [time, checkpoints], with zeros for an open level.
Record parseRecord(const Json& stored) {
    const Json record = stored.is_number() ? Json::array({stored, 0}) : stored;
    const auto isAmount = [](const Json& value) { return value.is_number() && value >= 0; };
    if (!record.is_array() || record.size() == 1 || record.size() > 3 ||
        !std::ranges::all_of(record, isAmount)) {
        throw std::runtime_error("no known form");
    }
    if (record.empty() || record == Json::array({0, 0})) return std::nullopt;

    const Json award = record.size() == 3 ? record[2] : Json(ScoreVO::AWARD_BRONZE);
    // The award picks the medal that the map and the results show; a finished level has one.
    if (award != ScoreVO::AWARD_BRONZE && award != ScoreVO::AWARD_SILVER &&
        award != ScoreVO::AWARD_GOLD) {
        throw std::runtime_error("no known award");
    }
    return LevelResult{record[0], record[1], toInt(award)};
}

Json toJson(const ProgressTable& progress) {
    Json table = Json::object();
    for (const auto& [level, best] : progress) {
        table[std::to_string(level)] =
            best ? Json::array({best->time, toInt(best->checkpointsUsed), best->award})
                 : Json::array();
    }
    return table;
}

void readSwitch(const Json& stored, bool& on) {
    if (!stored.is_null()) on = toBool(stored);
}

}  // namespace

PlayerModel::PlayerModel(UpdatedUserDataSig& updatedUserData, UpdateUserDataSig& updateUserData)
    : updatedUserData_(updatedUserData),
      updateUserData_(updateUserData),
      finishedLevels_(std::make_shared<ProgressTable>(ProgressTable{{1, std::nullopt}})) {}

PlayerModel::~PlayerModel() {
    // A save kept only beside the store while another copy held it gets a last chance to go into
    // the store itself, and one that could not even be kept there another to be kept.
    if (pendingSave_.connected()) save(true);
}

void PlayerModel::init() {
    if (!store_) openStore();
    static const Json NONE;
    const Json& stored = store_ ? store_->data() : NONE;
    if (!member(stored, "finishedLevels").is_null()) {
        readSwitch(member(stored, "music_on"), Assets::music_on);
        readSwitch(member(stored, "sfx_on"), Assets::sfx_on);
    }
    // Not through a copy: a store may hold a large table.
    importTable(member(stored, "finishedLevels"));
}

void PlayerModel::openStore() {
    try {
        store_ = std::make_unique<LocalStore>(STORE_NAME);
    } catch (const std::runtime_error& error) {
        Logger::error("Could not load local shared object", error.what());
    }
    logStoreProblems();
}

void PlayerModel::logStoreProblems() {
    if (!store_) return;
    for (const std::string& notice : store_->takeNotices()) Logger::warn(notice);
    for (const std::string& problem : store_->takeProblems()) {
        Logger::error("Keeping the saved progress aside:", problem);
    }
}

void PlayerModel::saveLocalData() {
    save(false);
}

void PlayerModel::save(bool atQuit) {
    if (!store_) return;
    Json& stored = store_->data();
    stored["finishedLevels"] = toJson(*finishedLevels_);
    // A suspension silences the music, but that is not the player's choice.
    stored["music_on"] =
        ConfigModel::suspended ? ConfigModel::musicEnabledBeforeSuspend : Assets::music_on;
    stored["sfx_on"] = Assets::sfx_on;
    // The switches stay this copy's: the player has just set them here.
    const auto takeOtherCopys = [this](Json& data, const Json& onDisk, const Json& lastSeen) {
        const bool allRead =
            mergeSaved(member(onDisk, "finishedLevels"), member(lastSeen, "finishedLevels"));
        data["finishedLevels"] = toJson(*finishedLevels_);
        return allRead;
    };
    const auto flush = [&] {
        if (!atQuit) return store_->flush(takeOtherCopys);
        store_->flushAtQuit(LONGEST_WAIT_AT_QUIT, takeOtherCopys);
        return true;
    };
    bool saved = true;
    try {
        try {
            saved = flush();
        } catch (const LocalStore::TooLarge& error) {
            saved = saveSmaller(flush, error);
        }
    } catch (const std::runtime_error& error) {
        Logger::error("Could not save local shared object", error.what());
    }
    if (saved) {
        pendingSave_.disconnect();
    } else if (!pendingSave_.connected()) {
        // Trying the lock costs a few system calls, so every frame may ask.
        pendingSave_ = Clock::untilDone([this](Link& self) {
            if (!store_->lockIsFree()) return;
            self.end();
            saveLocalData();
        });
    }
    logStoreProblems();
}

bool PlayerModel::saveSmaller(const std::function<bool()>& flush, const std::exception& error) {
    Json& stored = store_->data();
    // What grew is most likely what the game does not know; it stays in the copy kept aside.
    if (stored.size() > 3) {
        stored = Json{{"finishedLevels", stored["finishedLevels"]},
                      {"music_on", stored["music_on"]},
                      {"sfx_on", stored["sfx_on"]}};
        store_->keepOriginal(
            "it would grow too large to be read again, so only the game's own "
            "keys are saved");
        try {
            return flush();
        } catch (const LocalStore::TooLarge&) {
        }
    }
    // Until the level list is known, the store stays as it is: nothing in it is lost.
    if (gameLevels_.empty()) throw LocalStore::TooLarge(error.what());
    // A win opens the level after it, which for the last level is none of the list's.
    std::erase_if(*finishedLevels_, [this](const auto& entry) {
        return !gameLevels_.contains(entry.first) && !gameLevels_.contains(entry.first - 1);
    });
    stored["finishedLevels"] = toJson(*finishedLevels_);
    store_->keepOriginal(
        "it would grow too large to be read again, so only the records of the "
        "game's " +
        std::to_string(gameLevels_.size()) + " levels are saved");
    return flush();
}

void PlayerModel::importUserData(const Json& data) {
    if (const Json& name = member(data, "name"); toBool(name)) name_ = toText(name);
    importTable(member(member(data, "userProperties"), "finishedLevels"));
}

void PlayerModel::importTable(const Json& table) {
    bool allRead = true;
    if (table.is_object()) {
        for (const auto& [key, record] : table.items()) allRead &= importRecord(key, record);
    } else if (!table.is_null()) {
        // The keys of a list would pass for level numbers.
        Logger::error("Skipping the progress table: it is no object");
        allRead = false;
    }
    // What is skipped is gone once the store is saved, unless its file is kept.
    if (!allRead && store_) store_->keepOriginal();
    saveLocalData();
    updatedUserData_.dispatch(exportUserData());
}

bool PlayerModel::importRecord(const std::string& key, const Json& record) {
    try {
        const Record imported = parseRecord(record);
        Record& held = (*finishedLevels_)[parseLevelId(key)];
        held = merged(held, imported);
        return true;
    } catch (const std::runtime_error& error) {
        Logger::error("Skipping the progress record '" + key + "':", error.what());
        return false;
    }
}

bool PlayerModel::mergeSaved(const Json& saved, const Json& lastSeen) {
    if (saved.is_null()) return true;
    if (!saved.is_object()) {
        Logger::error("Skipping the saved progress table: it is no object");
        return false;
    }
    bool allRead = true;
    for (const auto& [key, record] : saved.items()) {
        // What the other copy left as this one saw it is no news, readable or not.
        const Json& seen = member(lastSeen, key);
        if (record == seen) continue;
        try {
            const Record theirs = parseRecord(record);
            const auto [held, added] = finishedLevels_->try_emplace(parseLevelId(key), theirs);
            if (added) continue;
            Record before;
            try {
                before = seen.is_null() ? std::nullopt : parseRecord(seen);
            } catch (const std::runtime_error&) {
                before = std::nullopt;
            }
            // A level that only the other copy played since takes its record as it is.
            held->second = held->second == before ? theirs : better(held->second, theirs);
        } catch (const std::runtime_error& error) {
            Logger::error("Skipping the saved progress record '" + key + "':", error.what());
            allRead = false;
        }
    }
    return allRead;
}

void PlayerModel::levelFinished(int level, double time, double checkpointsUsed, int award) {
    Record& held = (*finishedLevels_)[level];
    held = merged(LevelResult{time, checkpointsUsed, award}, held);
    finishedLevels_->try_emplace(level + 1);
    updateUserData_.dispatch(exportUserData());
    saveLocalData();
}

double PlayerModel::getBestTime(int level) const {
    const Record best = bestResult(level);
    return best && best->time != 0 ? best->time : -1;
}

int PlayerModel::getAward(int level) const {
    const Record best = bestResult(level);
    return best ? best->award : ScoreVO::AWARD_NONE;
}

std::optional<LevelResult> PlayerModel::bestResult(int level) const {
    const auto found = finishedLevels_->find(level);
    return found == finishedLevels_->end() ? std::nullopt : found->second;
}

}  // namespace voidhop
