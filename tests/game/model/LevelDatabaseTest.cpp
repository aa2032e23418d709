/*
 * Checks how levels are loaded, summarised, cached and saved by LevelDatabaseService, first from
 * files and then from a game server. LevelDatabase records the signals through which the service
 * reports, since its load calls return nothing that is checked here. GameServer adds a loopback
 * server that hands out prepared replies. These arrive asynchronously, so a test queues its
 * answer, makes the call and then ticks until a signal or a log line shows that the reply was
 * handled.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "game/model/LevelDatabaseService.h"
#include "game/model/LevelModel.h"
#include "harness/Core.h"
#include "harness/Levels.h"
#include "harness/Log.h"
#include "harness/LoopbackServer.h"
#include "harness/Recording.h"
#include "platform/core/Json.h"
#include "platform/core/Zlib.h"
#include "platform/storage/Files.h"
#include "support/netora/Netora.h"

namespace voidhop {
namespace {

using namespace std::string_literals;
using namespace testing;

// The order of the members matters: the core must exist before the service and the signals are
// fetched from it, and it must outlive the recordings that listen to those signals.
struct LevelDatabase : Test {
    Core core;
    LevelDatabaseService& database = core.get<LevelDatabaseService>();
    Recording<LevelJSONVO> loaded{core.get<LevelLoadedSig>()};
    Recording<int> failed{core.get<LevelLoadFailedSig>()};
    Recording<LevelJSONVO> infos{core.get<ShowLevelInfoSig>()};
    Recording<LevelList> lists{core.get<ShowLevelListSig>()};
};

TEST_F(LevelDatabase, TheFileNameDecidesIdAndSector) {
    writeLevel(13, simpleLevel());
    for (const auto& [id, sector] : {std::pair(43, 1), {44, 2}}) {
        // The copies have the same content as level 13, so whatever differs between them can come
        // from the file name alone. Level 43 still belongs to sector 1 and level 44 is the first
        // tested in sector 2.
        std::filesystem::copy(levelFile(13), levelFile(id));
        database.load(id);
        EXPECT_EQ(loaded.back().json->at("id"), id);
        EXPECT_EQ(loaded.back().json->at("sector_id"), sector);
    }
}

TEST_F(LevelDatabase, InfoCountsTheBodiesAndIsReadOnlyOnce) {
    Json level = simpleLevel();
    // Both asteroid templates count under "asteroid", the unknown template gets no entry, and the
    // duck below is not counted because it is listed as junk.
    for (const char* name : {"asteroid01", "asteroid_fuel_small", "dustfield1", "unheard_of"}) {
        level["bodies"].push_back({{"template", name}});
    }
    level["junk"] = {{{"template", "duck"}}};
    writeLevel(1, level);

    database.loadLevelInfo(1);
    // With the file gone, the second request can be met from the cache alone. The last check
    // compares the pointers, so it is the very same document that is handed out twice.
    std::filesystem::remove(levelFile(1));
    database.loadLevelInfo(1);

    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].json->at("overview"), (Json{{"asteroid", 3}, {"dustfield", 1}}));
    EXPECT_EQ(infos[0].json, infos[1].json);
}

TEST_F(LevelDatabase, RefusesAnUnusableDocumentWithoutCachingItOrTouchingTheLevelInPlay) {
    writeLevel(1, simpleLevel());
    database.load(1);
    const auto ship = core.get<LevelModel>().ship();

    // This document would be playable by itself. With a null character and more text behind it, it
    // must still be refused, which fails if the content is cut at the null as a C string would be.
    const std::string playable = Json{{"data", {{"map_config", simpleLevel()}}}}.dump();
    for (const std::string& document :
         {""s, "{\"data\":"s, "[]"s, R"({"data": {"map_config": 7}})"s,
          R"({"data": {"map_config": {"bodies": []}}})"s, playable + '\0' + "{}"}) {
        SCOPED_TRACE(document);
        // Log and recording are emptied in each round, or the message of an earlier document would
        // satisfy the checks for a later one.
        StringPublisher::getInstance().clear();
        failed.clear();
        writeFile(levelFile(2), document);
        database.load(2);
        database.loadLevelInfo(2);
        // One entry after two calls: a failed load sends the signal, while a failed request for
        // the info is merely logged.
        EXPECT_THAT(failed, ElementsAre(2));
        EXPECT_THAT(logText(), ContainsRegex(R"(\(ee\) +Cannot load .*2\.json: .+)"));
    }
    EXPECT_THAT(infos, IsEmpty());
    EXPECT_EQ(core.get<LevelModel>().ship(), ship);
    // The hint file is meant for a level that is missing, not for one that is there but cannot be
    // used.
    EXPECT_FALSE(std::filesystem::exists(storageDirectory() / "voidhop.txt"));

    // A good file under the same id loads at once, so the refusals above have left nothing in the
    // cache.
    writeLevel(2, simpleLevel());
    database.load(2);
    EXPECT_EQ(core.get<LevelModel>().id, 2);
}

TEST_F(LevelDatabase, RefusesALevelThatIsNoPlainFileAtOnce) {
    // Opening a pipe that has no writer would block, and reading /dev/zero would not come to an
    // end. A check made after opening or reading would hang this test.
    ASSERT_EQ(mkfifo(levelFile(2).c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", levelFile(3));
    for (const int id : {2, 3}) {
        database.load(id);
        database.loadLevelInfo(id);
    }
    EXPECT_THAT(failed, ElementsAre(2, 3));
    EXPECT_THAT(infos, IsEmpty());
    EXPECT_THAT(logText(), ContainsRegex(R"(\(ee\) +Cannot load .*3\.json: )"));
}

TEST_F(LevelDatabase, AMissingLevelLeavesAHint) {
    std::filesystem::remove(levelFile(1));
    database.load(1);
    EXPECT_THAT(failed, ElementsAre(1));
    EXPECT_EQ(readFile(storageDirectory() / "voidhop.txt"), "Put levels directory here!");
}

TEST_F(LevelDatabase, SaveReplacesOnlyTheContentOfTheFileAndOfTheCache) {
    writeLevel(1, simpleLevel());
    database.load(1);
    Json expected = parseJson(readFile(levelFile(1)));
    // A reference into expected, so the new goldTime also changes the whole document that the file
    // is compared with below. Save receives this inner part alone and has to keep everything
    // around it.
    Json& edited = expected["data"]["map_config"];
    edited["settings"]["goldTime"] = 12;

    EXPECT_TRUE(database.save(1, edited));
    database.load(1);
    EXPECT_EQ(loaded.back().json->at("map_config"), edited);

    EXPECT_FALSE(database.save(1, {{"bodies", Json::array()}})) << "a level without a ship";
    // This proves two things: the first save wrote the complete document, and the refused one left
    // it as it was.
    EXPECT_EQ(readFile(levelFile(1)), expected.dump());

    // Save replaces the content of an existing level and does not create a file for a new one.
    EXPECT_FALSE(database.save(2, edited));
    EXPECT_FALSE(std::filesystem::exists(levelFile(2)));
    EXPECT_THAT(logText(), ContainsRegex(R"(\(ee\) +Cannot save .*2\.json)"));
}

TEST_F(LevelDatabase, SaveRefusesALevelTooLargeToBeOpenedAgainAndLeavesItsFile) {
    writeLevel(7, simpleLevel());
    Json document = parseJson(readFile(levelFile(7)));
    // The empty name is put in first so that its key and quotes are part of the measured size. The
    // padding then brings the file to exactly five bytes below the limit, and the small edit below
    // takes it over.
    document["data"]["name"] = "";
    document["data"]["name"] = std::string(MAX_FILE_BYTES - 5 - document.dump().size(), 'x');
    writeFile(levelFile(7), document.dump());
    const std::string before = readFile(levelFile(7));
    Json edited = document["data"]["map_config"];
    edited["settings"]["goldTime"] = 12.5;

    EXPECT_FALSE(database.save(7, edited));
    // EXPECT_EQ would print both texts on a failure, and each is almost 16 MiB long.
    EXPECT_TRUE(readFile(levelFile(7)) == before) << "the file is as it was";
    EXPECT_THAT(logText(), ContainsRegex(R"(\(ee\) +Cannot save .*7\.json: it would hold [0-9]+ )"
                                         R"(bytes, more than the 16777216 that are read)"));
}

// The fixture is not used because its core would exist before the files do. The drafts are removed
// when the service is created, so they must be in place by then. What marks a draft is the
// "voidhop-draft" in its name; the random ending alone, as in "7.json.a1B2c3", does not.
TEST(LevelDrafts, AStartRemovesTheEditorsDraftsAndNoCopyOfTheDesigners) {
    writeLevel(7, simpleLevel());
    const std::filesystem::path folder = levelFile(7).parent_path();
    const std::vector<std::string> copies = {"7.json.before", "12.json.mybak1", "7.json.a1B2c3"};
    for (const auto& name : copies) std::filesystem::copy(levelFile(7), folder / name);
    writeFile(folder / "7.json.voidhop-draft-a1B2c3", "{");

    Core core;
    core.get<LevelDatabaseService>();
    for (const auto& name : copies) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "7.json.voidhop-draft-a1B2c3"));
}

TEST_F(LevelDatabase, KnowsWhichLevelsHaveOneAfterThem) {
    database.setLevelList(parseJson(R"([{"id": 1}, {"id": 2}])"));
    // The question is whether a level follows the given one: 2 follows 1, but nothing follows 2.
    // With 2 as the second argument the answer is no, although 1 comes after 0 in the list.
    EXPECT_TRUE(database.levelExists(1));
    EXPECT_FALSE(database.levelExists(2));
    EXPECT_FALSE(database.levelExists(0, 2));
    EXPECT_THAT(lists, IsEmpty());
}

struct GameServer : LevelDatabase {
    // The server is a member and so is already running when this body asks for its address.
    GameServer() { Netora::getInstance().addTargetData("farstraytarget", KEY, server.url()); }

    // Queues one reply: a head of FRAME_HEAD blanks and then the deflated JSON. The blanks suffice
    // because the client does not depend on the head of a reply. Queue the answer before making
    // the call that needs it.
    void answerWith(const Json& data, int status = 200, const std::string& message = "because") {
        const Json reply{{"status", status}, {"statusMessage", message}, {"data", data}};
        std::string frame(FRAME_HEAD, ' ');
        frame += asText(deflateBytes(asBytes(reply.dump())));
        server.answers.push_back(LoopbackServer::reply(frame));
    }

    /// The function and the arguments of the latest request.
    std::string lastCall() const {
        const ByteView frame = asBytes(server.requests.back().body);
        const Json message = parseJson(asText(inflateBytes(frame.subspan(FRAME_HEAD), 1000)));
        return toText(message["call"]) + " " + message["args"].dump();
    }

    // The log keeps growing during a test, so a line that has already appeared ends the wait at
    // once. Await text that the latest reply is the first to produce.
    static void awaitLog(const std::string& line) {
        tickUntil([&] { return logText().find(line) != std::string::npos; });
    }

    static constexpr std::size_t FRAME_HEAD = 12;
    static constexpr const char* KEY = "0123456789abcdef0fedcba987654321";
    LoopbackServer server;
};

TEST_F(GameServer, SectorsAreAnnouncedOnceTheListThatWasLackingHasCome) {
    const Recording sectors(core.get<ShowSectorListSig>());
    answerWith(parseJson(R"({"levels": [{"id": 44, "sector_id": 2}]})"));
    database.setLevelList(parseJson(R"([{"id": 1}])"));
    database.setSectorList(SectorList{{1}, {2}});
    // Sector 2 has no level in the list given above, so the announcement waits for the server's
    // answer.
    EXPECT_THAT(sectors, IsEmpty());

    tickUntil([&] { return !sectors.empty(); });
    EXPECT_EQ(lastCall(), R"(level.list {"sector_id":2,"session":"1"})");
    database.loadLevelList(2);
    const auto onlyLevel = [](int id) { return ElementsAre(Field(&LevelEntry::id, id)); };
    // No tick lies between the call and this check, so the list of sector 2 comes from what was
    // already fetched.
    EXPECT_THAT(lists, ElementsAre(onlyLevel(1), onlyLevel(44)));
}

TEST_F(GameServer, CanSupplyLevelsAndBriefs) {
    database.levelsFromServer = true;
    answerWith({{"id", 7}, {"map_config", simpleLevel()}});
    database.load(7);
    tickUntil([&] { return !loaded.empty(); });
    EXPECT_EQ(lastCall(), R"(level.load {"level_id":7,"session":"1"})");
    EXPECT_EQ(core.get<LevelModel>().id, 7);

    answerWith({{"id", 7}, {"overview", {{"asteroid", 2}}}});
    database.loadLevelInfo(7);
    tickUntil([&] { return !infos.empty(); });
    EXPECT_EQ(infos[0].json->at("overview").at("asteroid"), 3);
}

TEST_F(GameServer, RefusalsAndUnusableRepliesAreOnlyLogged) {
    answerWith(nullptr, 500);
    database.loadConfig();
    awaitLog("error loading config 500: because");

    // A status of 200 does not help here: a list without levels counts as an error and is not
    // announced.
    answerWith({{"levels", Json::array()}});
    database.loadLevelList(2);
    awaitLog("error loading level list 200: ");
    EXPECT_THAT(lists, IsEmpty());

    answerWith(nullptr, 403);
    database.sendScore({.time = 12.5, .level_id = 4});
    awaitLog("score sent status 403 because");
    EXPECT_EQ(lastCall(), R"(level.result.add {"level_id":4,"score":12.5,"session":"1"})");
}

TEST_F(GameServer, KeepsTheKeyOutOfTheLogWhereverTheServerQuotesIt) {
    const std::string quoted = std::string("key '") + KEY + "'";
    answerWith(nullptr, 401, "bad " + quoted);
    database.loadConfig();
    awaitLog("error loading config 401");
    answerWith({{"paths", {{"assets", "https://assets.example/?" + quoted}}}});
    database.loadConfig();
    awaitLog("Asset path set");
    // The key is quoted in capitals here, so it must be found regardless of case.
    answerWith(nullptr, 403, "KEY '0123456789ABCDEF0FEDCBA987654321'");
    database.sendScore({.time = 12.5, .level_id = 4});
    awaitLog("score sent status 403");
    const std::string key = KEY;
    // The key is wrapped around a copy of itself. Taking out the inner copy joins the two halves
    // into a new whole key, so a single pass would not be enough.
    answerWith(nullptr, 401, "nested key '" + key.substr(0, 16) + key + key.substr(16) + "'");
    database.loadConfig();
    // "error loading config 401" is in the log already and would end the wait too early.
    awaitLog("nested key");

    EXPECT_THAT(logText(),
                AllOf(HasSubstr("error loading config 401: bad key ''"),
                      HasSubstr("Asset path set: https://assets.example/?key ''"),
                      HasSubstr("score sent status 403 KEY ''"),
                      HasSubstr("error loading config 401: nested key ''"), Not(HasSubstr(KEY))));
}

}  // namespace
}  // namespace voidhop
