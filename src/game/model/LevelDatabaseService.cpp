/*
 * Supplies levels, level briefs and lists from memory, from files beside the program or from the
 * server, and announces them by signals. A request that finds its answer in a cache dispatches at
 * once. Otherwise a file is read on the spot, or a call goes out and the matching accept method
 * stores the reply and repeats the request, which then finds the cache filled. Results therefore
 * arrive through signals, sometimes before the call returns and sometimes later. File errors are
 * logged and dispatched, while server errors are only logged.
 */
#include "game/model/LevelDatabaseService.h"

#include <ranges>

#include "game/model/BodyFactory.h"
#include "game/model/ConfigModel.h"
#include "game/model/level/LevelDocument.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "support/logging/Logger.h"
#include "support/netora/Netora.h"

namespace voidhop {

namespace {

// Level 43 is the last of sector 1, and 44 the first of sector 2.
constexpr int FIRST_LEVEL_OF_SECTOR_2 = 44;
constexpr const char* SERVER = "farstraytarget";
constexpr const char* SESSION_ID = "1";
constexpr unsigned STATUS_OK = 200;

std::filesystem::path levelsFolder() {
    return applicationDirectory() / "levels";
}

std::filesystem::path levelFile(int id) {
    return levelsFolder() / (std::to_string(id) + ".json");
}

bool isLevelFileName(std::string_view name) {
    constexpr std::string_view ENDING = ".json";
    // The ending is tested first, as a shorter name would make the subtraction wrap round. For
    // "12.json" the number is read from "12".
    return name.ends_with(ENDING) && levelNumber(name.substr(0, name.size() - ENDING.size()));
}

int intMember(const Json& object, std::string_view key) {
    return toInt(toNumber(member(object, key)));
}

// The hint is a courtesy, so failing to write it only warns and does not hide the missing level
// that the caller is about to report.
void leaveHintForMissingLevels() {
    try {
        writeFile(storageDirectory() / "voidhop.txt", "Put levels directory here!");
    } catch (const std::runtime_error& error) {
        Logger::warn("Could not write the hint file:", error.what());
    }
}

// Reads the file again and replaces only the map settings, so whatever else the document holds
// survives a save. It throws when the file cannot be used, and save() turns that into a report.
void rewriteLevel(int id, const Json& mapConfig) {
    Json document = parseJson(readFile(levelFile(id)));
    if (!member(document, "data").is_object()) throw std::runtime_error("it holds no level");
    document["data"]["map_config"] = mapConfig;
    writeFile(levelFile(id), document.dump());
}

/// What a server says may quote the key that it was sent, which must never reach the log.
std::string withoutKey(const std::string& text) {
    const auto target = Netora::getInstance().getTargetData(SERVER);
    // The key registered for the server counts, with the build's own as the fallback. The call is
    // qualified because the plain name would find only this one-argument function.
    return voidhop::withoutKey(text, target ? target->apiKey : ConfigModel::API_KEY);
}

// Takes the arguments by value, as it adds the session to them before sending.
void callServer(const std::string& call, const std::string& function, Json arguments) {
    arguments["session"] = SESSION_ID;
    Netora::getInstance().sendRequest(SERVER, call, function, arguments);
}

}  // namespace

LevelDatabaseService::LevelDatabaseService(
    LevelLoadedSig& levelLoaded, LevelLoadFailedSig& levelLoadFailed,
    ShowLevelInfoSig& showLevelInfo, ListLoadedSig& listLoaded, ShowSectorListSig& showSectorList,
    ConfigLoadedSig& configLoaded, LevelFileErrorSig& levelFileError)
    : levelLoaded_(levelLoaded),
      levelLoadFailed_(levelLoadFailed),
      showLevelInfo_(showLevelInfo),
      listLoaded_(listLoaded),
      showSectorList_(showSectorList),
      configLoaded_(configLoaded),
      levelFileError_(levelFileError),
      assetPath_(ConfigModel::DEFAULT_ASSET_PATH) {
    // The server's address and key are registered before any request can name the server.
    Netora::getInstance().addTargetData(SERVER, ConfigModel::API_KEY, ConfigModel::API_PATH);
    listenToServer();
    // A save cut short leaves its draft beside the level. Only the editor saves, after this.
    removeDrafts(levelsFolder(), isLevelFileName);
}

// Gives the level's data, or null after the failure has been reported, so callers need not report
// the file error again.
std::shared_ptr<Json> LevelDatabaseService::readLevel(int id) {
    const auto file = levelFile(id);
    try {
        if (!std::filesystem::exists(file)) {
            leaveHintForMissingLevels();
            throw std::runtime_error("there is no such file");
        }
        Json data = member(parseJson(readFile(file)), "data");
        validateLevel(data);
        // Number and sector come from the file's name, not from its content: 50.json becomes level
        // 50 of sector 2.
        data["id"] = id;
        data["sector_id"] = id >= FIRST_LEVEL_OF_SECTOR_2 ? 2 : 1;
        return std::make_shared<Json>(std::move(data));
    } catch (const std::runtime_error& error) {
        reportFileError("load", id, error);
        return nullptr;
    }
}

// Logs and dispatches the same line, for example "Cannot load", the path of 7.json, a colon and
// "there is no such file".
void LevelDatabaseService::reportFileError(const std::string& verb, int id,
                                           const std::exception& error) {
    const std::string file = levelFile(id).string(), reason = error.what();
    // A failure of the file itself names the file already.
    const std::string line =
        "Cannot " + verb + " " + (reason.starts_with(file + ": ") ? reason : file + ": " + reason);
    Logger::error(line);
    levelFileError_.dispatch(line);
}

void LevelDatabaseService::load(int id) {
    if (!levelCache_.contains(id)) {
        // Nothing is dispatched yet. The reply reaches acceptLevel(), which fills the cache and
        // calls load() again.
        if (levelsFromServer) return callServer("loadlevel", "level.load", {{"level_id", id}});
        const auto level = readLevel(id);
        if (!level) return levelLoadFailed_.dispatch(id);
        // Only a level that was read is kept, so a failed one is tried afresh on the next request.
        levelCache_[id] = level;
    }
    levelLoaded_.dispatch({levelCache_[id], id});
}

// Works like load() with a cache of its own, because a brief carries an overview that the playable
// level does not need.
void LevelDatabaseService::loadLevelInfo(int id) {
    if (!levelInfoCache_.contains(id)) {
        if (levelsFromServer) return callServer("loadlevelinfo", "level.info", {{"level_id", id}});
        const auto info = readLevel(id);
        // readLevel() has already dispatched the file error. No load failure is sent, as no level
        // was about to start.
        if (!info) return;
        // The brief reads the settings, also of a level that stores its content as a text.
        (*info)["map_config"] = mapConfigOf(*info);
        (*info)["overview"] = buildOverview(member(info->at("map_config"), "bodies"));
        levelInfoCache_[id] = info;
    }
    showLevelInfo_.dispatch({levelInfoCache_[id], id});
}

// Counts bodies by their template's behaviour. A ship, two asteroids, a home and a comet give
// asteroid 3 and comet 1: the ship is skipped and the home counts as an asteroid. Bodies with an
// unknown template are skipped too, so the templates must be loaded first.
std::map<std::string, int> LevelDatabaseService::buildOverview(const Json& bodies) {
    std::map<std::string, int> counts;
    for (const Json& record : bodies) {
        const Template* kind = BodyFactory::getTemplate(toText(member(record, "template")));
        if (!kind || kind->behaviour == "ship") continue;
        ++counts[kind->behaviour == "home" ? "asteroid" : kind->behaviour];
    }
    return counts;
}

// Returns false for any standard exception, after reporting it, so the caller can pass the result
// straight on to a signal.
bool LevelDatabaseService::save(int id, const Json& mapConfig) {
    try {
        Logger::info("exporting " + std::to_string(id) + ": " + mapConfig.dump());
        // A good file must not give way to one that could never be opened again.
        validateLevel({{"map_config", mapConfig}});
        // The cached level is changed in place, so the next load() gives the edited level without
        // reading the file.
        if (levelCache_.contains(id)) (*levelCache_[id])["map_config"] = mapConfig;
        rewriteLevel(id, mapConfig);
        return true;
    } catch (const std::exception& error) {
        reportFileError("save", id, error);
        return false;
    }
}

// A list that is not cached is asked of the server, even when the levels themselves come from
// files. Lists handed to setLevelList() beforehand avoid the call.
void LevelDatabaseService::loadLevelList(int sector) {
    if (levelListCache_.contains(sector)) {
        listLoaded_.dispatch(levelListCache_[sector]);
    } else {
        callServer("list", "level.list", {{"sector_id", sector}});
    }
}

void LevelDatabaseService::setLevelList(const Json& levels, int sector, bool announce) {
    // The entry is created if needed and then refilled, so a new list replaces the old one instead
    // of adding to it.
    LevelList& list = levelListCache_[sector];
    list.clear();
    for (const Json& entry : levels) {
        list.push_back({intMember(entry, "id"), intMember(entry, "sector_id"),
                        toText(member(entry, "status"))});
    }
    // Without the announcement the list is only stored, which lets several sectors be gathered
    // before a view hears of them.
    if (announce) listLoaded_.dispatch(list);
}

// Collects the level lists of all sectors before showing any, one request at a time. With sectors
// 1 and 2 uncached it asks for 2 and returns; the reply calls this again without an argument,
// which keeps the sectors and asks for 1; the next reply finds both cached and shows them.
void LevelDatabaseService::setSectorList(std::optional<SectorList> sectors) {
    if (sectors) sectorListCache_ = std::move(*sectors);
    for (const SectorEntry& sector : sectorListCache_ | std::views::reverse) {
        if (levelListCache_.contains(sector.id)) continue;
        pendingSectorLoad_ = true;
        return loadLevelList(sector.id);
    }
    // The flag must fall before the last call, so that a list of sector 1 that still has to come
    // from the server is announced and not taken for part of the gathering.
    pendingSectorLoad_ = false;
    showSectorList_.dispatch(sectorListCache_);
    loadLevelList(1);
}

// The position counts from 0 within the sector's list and is not a level number: a list of three
// has 0, 1 and 2. A sector whose list is not cached has no levels here.
bool LevelDatabaseService::levelExists(int position, int sector) const {
    const auto list = levelListCache_.find(sector);
    return list != levelListCache_.end() && position >= 0 && position < std::ssize(list->second);
}

void LevelDatabaseService::loadConfig() {
    // Sent directly and not through callServer(), so this request carries no session.
    Netora::getInstance().sendRequest(SERVER, "config", "settings.info");
}

// Sends and forgets: the reply is only logged, and nothing is tried again.
void LevelDatabaseService::sendScore(const ScoreVO& score) {
    Logger::info("score " + numberText(score.time));
    callServer("sendscore", "level.result.add",
               {{"level_id", score.level_id}, {"score", score.time}});
}

// Runs once, from the constructor. The call names must match those used when sending, since they
// alone lead a reply to its handler.
void LevelDatabaseService::listenToServer() {
    onReply("config", "config", &LevelDatabaseService::acceptConfig);
    onReply("loadlevel", "level", &LevelDatabaseService::acceptLevel);
    onReply("loadlevelinfo", "level info", &LevelDatabaseService::acceptLevelInfo);
    onReply("list", "level list", &LevelDatabaseService::acceptLevelList);

    // These two replies carry nothing to store, so their status and message are logged and that is
    // all.
    const auto logOutcome = [](std::string prefix) {
        return [prefix](const NetoraResponseEvent& reply) {
            Logger::info(prefix, reply.status, withoutKey(reply.statusMessage.value_or("")));
        };
    };
    replies_ += Netora::getInstance().onResponse("sendscore", logOutcome("score sent status"));
    replies_ += Netora::getInstance().onResponse("savelevel", logOutcome("level saved"));
}

// Puts the shared handling around an accept method: a status other than 200 is logged and goes no
// further, and an exception thrown while the data is taken in is caught here. The accept methods
// may therefore simply throw on data that they cannot use.
void LevelDatabaseService::onReply(const std::string& call, std::string subject,
                                   void (LevelDatabaseService::*accept)(const Json&)) {
    replies_ += Netora::getInstance().onResponse(call, [=, this](const NetoraResponseEvent& reply) {
        const std::string failure =
            "error loading " + subject + " " + std::to_string(reply.status) + ": ";
        if (reply.status != STATUS_OK) {
            return Logger::info(withoutKey(failure + reply.statusMessage.value_or("")));
        }
        try {
            (this->*accept)(reply.data());
        } catch (const std::exception& error) {
            Logger::error(withoutKey(failure + error.what()));
        }
    });
}

void LevelDatabaseService::acceptConfig(const Json& data) {
    configCache_ = std::make_shared<Json>(data);
    // A reply without an asset path leaves the build's default in force.
    if (const Json& path = member(member(data, "paths"), "assets"); toBool(path)) {
        assetPath_ = toText(path);
        Logger::info(withoutKey("Asset path set: " + assetPath_));
    }
    configLoaded_.dispatch(configCache_);
}

// The reply is checked before it is cached, so a level that fails the check is never handed out
// from memory. Its number comes from the reply itself, and load() then finds it cached and
// dispatches it.
void LevelDatabaseService::acceptLevel(const Json& data) {
    validateLevel(data);
    const int id = intMember(data, "id");
    levelCache_[id] = std::make_shared<Json>(data);
    load(id);
}

// Adds one to the server's asteroid count, so 4 becomes 5. Briefs made from files need no such
// step, because buildOverview() has counted the home already.
void LevelDatabaseService::acceptLevelInfo(const Json& data) {
    const int id = intMember(data, "id");
    const auto info = std::make_shared<Json>(data);
    // The server leaves out the home planet, which the brief counts as an asteroid.
    (*info)["overview"]["asteroid"] = toNumber(member(member(data, "overview"), "asteroid")) + 1;
    levelInfoCache_[id] = info;
    loadLevelInfo(id);
}

void LevelDatabaseService::acceptLevelList(const Json& data) {
    const Json& levels = data.at("levels");
    // The first entry's sector stands for the whole list. While sectors are being gathered the
    // list is stored silently.
    setLevelList(levels, intMember(levels.at(0), "sector_id"), !pendingSectorLoad_);
    // Carries the gathering on with the next sector that is missing, or ends it.
    if (pendingSectorLoad_) setSectorList();
}

}  // namespace voidhop
