/*
 * Runs starts, wins and saves of the player's progress against a real store on disk, and compares
 * the JSON in the store, the table announced through the signal and the answers of the getters. A
 * start with init() reads the store, brings it into the current form and announces the table;
 * levelFinished() and saveLocalData() write it back, merged with what another copy of the game has
 * saved meanwhile. A record holds the time first and the award last, and an empty one stands for a
 * level that is open but not yet finished. Several tests build further models on the same signals
 * to play the part of a later start or a second copy.
 */
#include "game/model/PlayerModel.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <optional>

#include "game/controller/CoreContext.h"
#include "game/model/ConfigModel.h"
#include "game/resources/Assets.h"
#include "harness/Locks.h"
#include "harness/Log.h"
#include "harness/Recording.h"
#include "harness/Store.h"
#include "platform/app/Clock.h"

namespace voidhop {
namespace {

using namespace testing;

// The signals are declared before the recorder and the player that are built from them. As further
// models share these signals, their announcements land in the same recording, where back() is the
// latest of them all.
struct Progress : Test {
    Progress() { initLogger(); }

    UpdatedUserDataSig updated;
    UpdateUserDataSig update;
    Recording<UserData> announced{updated};
    PlayerModel player{updated, update};
};

TEST_F(Progress, FirstRunOpensLevelOneWithBothSwitchesOn) {
    player.init();

    EXPECT_EQ(readStore(),
              parseJson(R"({"finishedLevels": {"1": []}, "music_on": true, "sfx_on": true})"));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].name, "guest");
}

TEST_F(Progress, ImportsOlderFormsAndSkipsOnlyTheRecordsItCannotRead) {
    // A bare time or a pair gets the award 1, and a zero time without an award becomes an open
    // level. A zero time with an award stays as it is. Records 11 to 13 fall out because their
    // awards are 0, 7 and 2.5, none of them a whole number from 1 to 3.
    storeProgress(R"({"1": 42.5, "2": [30, 2], "3": 0, "4": [0, 0], "5": [0, 0, 3],
                      "6": "fast", "7": [1], "8": [1, "x", 1], "9": null, "nine": [], "10": [],
                      "11": [20, 0, 0], "12": [20, 0, 7], "13": [20, 0, 2.5]})");
    player.init();

    EXPECT_EQ(readStore()["finishedLevels"], parseJson(R"({"1": [42.5, 0, 1], "2": [30, 2, 1],
        "3": [], "4": [], "5": [0, 0, 3], "10": []})"));
    EXPECT_THAT(logText(), HasSubstr("(ee)   Skipping the progress record '6'"));
    EXPECT_EQ(player.getBestTime(1), 42.5);
    // Level 3 is open, level 5 has an award but no time, and the record of level 6 was skipped; -1
    // stands for no time in all three cases.
    for (const int level : {3, 5, 6}) EXPECT_EQ(player.getBestTime(level), -1) << level;
    EXPECT_EQ(player.getAward(5), ScoreVO::AWARD_GOLD);
    EXPECT_EQ(player.getAward(3), ScoreVO::AWARD_NONE);
}

TEST_F(Progress, KeepsAStoreWithARecordItCannotReadAsideBeforeRewritingIt) {
    // Each table spoils one thing: a record with a fourth field, keys that are not plain level
    // numbers, and a level listed twice. Of the doubled records the later one counts, although the
    // earlier has the better time and award.
    for (const char* table : {R"({"1": [30, 0, 3], "2": [12.5, 1, 2, "v2"], "3": [40, 0, 1]})",
                              R"({"1": [30, 0, 3], "01": [9, 0, 1], "-7": [], "3": [40, 0, 1]})",
                              R"({"1": [30, 0, 3], "3": [10, 0, 3], "3": [40, 0, 1]})"}) {
        SCOPED_TRACE(table);
        // An empty folder and a new model for each table keep the numbering of the set-aside
        // copies at 1 and let no progress pass from one table to the next.
        std::filesystem::remove_all(storageDirectory());
        storeProgress(table);
        const std::string original = readFile(storeFile());
        PlayerModel player{updated, update};
        player.init();
        // The second start finds the store already rewritten, so it must not set another copy
        // aside.
        player.init();

        EXPECT_EQ(readStore()["finishedLevels"],
                  parseJson(R"({"1": [30, 0, 3], "3": [40, 0, 1]})"));
        EXPECT_EQ(readFile(storeFile().string() + ".damaged-1"), original);
        EXPECT_FALSE(std::filesystem::exists(storeFile().string() + ".damaged-2"));
    }
}

TEST_F(Progress, KeepsAStoreTooLargeToBeReadAgainAsideAndSavesAnew) {
    // Read as it is, the second would be saved as more than a store may hold: 1e14 is written
    // out as 100000000000000.0.
    std::string grows = R"({"finishedLevels": {"2": [9, 0, 3]}, "unheard_of": [")" +
                        std::string(14'000'000, 'x') + '"';
    // With its comma, each number takes 5 bytes here and 18 when written out, so all of them take
    // 1.25 million bytes as read but 4.5 million as saved.
    for (int number = 0; number < 250'000; ++number) grows += ",1e14";
    grows += "]}";
    ASSERT_LE(grows.size(), MAX_FILE_BYTES);
    // The first store is one byte too large to be read, so just the new win and the level it opens
    // are saved. The second can be read, and its record of level 2 survives.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(MAX_FILE_BYTES + 1, ' '), R"({"1": [20, 0, 1], "2": []})"},
        {grows, R"({"1": [20, 0, 1], "2": [9, 0, 3]})"}};
    for (const auto& [original, saved] : cases) {
        std::filesystem::remove_all(storageDirectory());
        // More than the game itself would ever write.
        std::filesystem::create_directories(storageDirectory());
        std::ofstream(storeFile()) << original;
        PlayerModel player{updated, update};
        player.init();
        player.levelFinished(1, 20, 0);

        EXPECT_EQ(readStore()["finishedLevels"], parseJson(saved));
        EXPECT_EQ(std::filesystem::file_size(storeFile().string() + ".damaged-1"), original.size());
        EXPECT_THAT(logText(), HasSubstr("(ee)   Keeping the saved progress aside: "));
    }
}

TEST_F(Progress, AStoreWhoseOwnTableGrewTooLargeIsKeptAsideOnceAndTheGamesLevelsSaved) {
    // Made-up levels up to 4 bytes short of the limit, in the game's own form: a win makes the
    // store too large. Records of 9-digit levels are a byte shorter, to meet the size exactly.
    const std::string head =
        R"({"finishedLevels":{"1":[20.0,0,1],"2":[30.5,1,2],"3":[],"43":[50.0,0,1],"44":[])";
    const std::string end = R"(},"music_on":true,"sfx_on":true})";
    // A record with a 10-digit level takes 43 bytes, comma included, and one with a 9-digit level
    // 42. The count is rounded up, and the bytes that this is too many are saved by as many
    // shorter records. For a room of 2000 bytes, 47 records would take 2021, so 21 are shortened:
    // 21 × 42 + 26 × 43 = 2000.
    const std::size_t room = MAX_FILE_BYTES - 4 - head.size() - end.size();
    const std::size_t records = (room + 42) / 43, shorter = records * 43 - room;
    std::string original = head;
    for (std::size_t record = 0; record < records; ++record) {
        // Adding the index keeps the level numbers distinct, as doubled keys would count as
        // damage, and does not change their number of digits.
        const std::size_t level = (record < shorter ? 100'000'000 : 1'000'000'000) + record;
        original += ",\"" + std::to_string(level) + "\":[1.7976931348623157e+308,0,1]";
    }
    original += end;
    ASSERT_EQ(original.size(), MAX_FILE_BYTES - 4);
    writeFile(storeFile(), original);
    // The game's own levels run from 1 to 43, so the made-up ones can be told apart once the store
    // has to shrink.
    std::set<int> levels;
    for (int level = 1; level <= 43; ++level) levels.insert(level);
    player.setGameLevels(levels);
    player.init();
    player.init();

    const std::string before = readFile(storeFile());
    // The win turns [] into [9.5,0,3], which is 7 bytes longer, and opens level 4 with another 7,
    // while just 4 bytes are left.
    player.levelFinished(3, 9.5, 0, 3);
    // The level that the last one opens is the game's own record too.
    const Json kept = parseJson(R"({"1": [20, 0, 1], "2": [30.5, 1, 2], "3": [9.5, 0, 3], "4": [],
                                    "43": [50, 0, 1], "44": []})");
    EXPECT_EQ(readStore()["finishedLevels"], kept);
    // The table of the first announcement has shrunk as well, so whoever still holds it sees the
    // same levels as the latest listener.
    EXPECT_EQ(*announced.back().finishedLevels, *announced.front().finishedLevels);
    EXPECT_EQ(announced.back().finishedLevels->size(), 6u) << "the map shows what is saved";
    player.levelFinished(4, 12, 0, 1);
    EXPECT_EQ(readStore()["finishedLevels"]["4"], parseJson("[12, 0, 1]"));
    // Compared inside EXPECT_TRUE, since a failing EXPECT_EQ would print both texts of many
    // megabytes.
    EXPECT_TRUE(readFile(storeFile().string() + ".damaged-1") == before) << "kept whole";
    EXPECT_FALSE(std::filesystem::exists(storeFile().string() + ".damaged-2"));
    EXPECT_THAT(logText(), HasSubstr("only the records of the game's 43 levels are saved; it is "
                                     "kept as farstray.json.damaged-1"));
    EXPECT_THAT(logText(), Not(HasSubstr("Could not save")));
}

/// The tables of the saves that copies made beside the store while another held it.
std::vector<Json> savedBesideTheStore() {
    std::vector<Json> tables;
    // The order of a directory listing is unspecified, so an index into the result means something
    // only when it holds a single table.
    for (const auto& entry : std::filesystem::directory_iterator(storageDirectory())) {
        if (entry.path().filename().native().starts_with("farstray.json.voidhop-unlocked-"))
            tables.push_back(parseJson(readFile(entry.path()))["finishedLevels"]);
    }
    return tables;
}

TEST_F(Progress, ACopyStoppedWhileItHoldsTheStoreNeitherHidesNorLosesProgress) {
    storeProgress(R"({"1": [20, 0, 1], "2": [30, 0, 2], "3": []})");
    const auto lock = storageDirectory() / "farstray.lock";
    {
        StoppedHolder other(lock);
        player.init();
        player.init();
        EXPECT_EQ(announced.back().finishedLevels->size(), 3u);

        // The win is on disk at once, beside the store, and in the store in the first frame in
        // which it is free.
        player.levelFinished(3, 40, 0, 3);
        Clock::advance(Clock::FRAME_MS);
        // The store still has its three old records; with the win it would have a fourth, for the
        // level that the win opens.
        EXPECT_EQ(readStore()["finishedLevels"].size(), 3u);
        ASSERT_EQ(savedBesideTheStore().size(), 1u);
        EXPECT_EQ(savedBesideTheStore()[0]["3"], parseJson("[40, 0, 3]"));
        other.letGo();
        Clock::advance(Clock::FRAME_MS);
        EXPECT_EQ(readStore()["finishedLevels"]["3"], parseJson("[40, 0, 3]"));
        EXPECT_TRUE(savedBesideTheStore().empty());
    }
    // Held in an optional, so that the lock can be released in the middle of the test by reset().
    std::optional<StoppedHolder> other(std::in_place, lock);
    // A game that is killed right after its win, and one that quits while the other still holds
    // the store, each leave their win beside it.
    if (const pid_t killed = fork(); killed == 0) {
        PlayerModel playing{updated, update};
        playing.init();
        playing.levelFinished(4, 50, 1, 2);
        // Leaving by _exit() runs no destructors, so the win counts only if levelFinished() has
        // already put it on disk. The exit code carries failed expectations of the child to the
        // parent, which would not see them otherwise.
        _exit(HasFailure() ? 1 : 0);
    } else {
        int status = 0;
        waitpid(killed, &status, 0);
        ASSERT_EQ(status, 0);
    }
    {
        // The end of this block destroys the model while the store is still held, which is the
        // case of a normal quit.
        PlayerModel quitting{updated, update};
        quitting.init();
        quitting.levelFinished(5, 60, 0, 1);
    }
    // Levels 1 to 4 are there, the last one opened by the earlier win on level 3; neither of the
    // two new wins has reached the store yet.
    EXPECT_EQ(readStore()["finishedLevels"].size(), 4u);
    // A start while it still holds it shows both, and the first start after it saves both.
    PlayerModel started{updated, update};
    started.init();
    EXPECT_EQ(started.getAward(4), 2);
    EXPECT_EQ(started.getAward(5), 1);
    other.reset();
    PlayerModel next{updated, update};
    next.init();
    EXPECT_EQ(readStore()["finishedLevels"]["4"], parseJson("[50, 1, 2]"));
    EXPECT_EQ(readStore()["finishedLevels"]["5"], parseJson("[60, 0, 1]"));
    EXPECT_TRUE(savedBesideTheStore().empty());
    EXPECT_THAT(logText(), Not(HasSubstr("Could not")));
}

TEST_F(Progress, AWinSavedAtQuitWithoutTheStoreOutlivesTheOlderSaveThatTheOtherCopyPutsOverIt) {
    storeProgress(R"({"1": []})");
    {
        // The other copy won level 1 with bronze, and is stopped just before its save is in place.
        StoppedHolder other(storageDirectory() / "farstray.lock", storeFile(),
                            R"({"finishedLevels": {"1": [30, 0, 1], "2": []}, "music_on": true,)"
                            R"( "sfx_on": true})");
        {
            PlayerModel quitting{updated, update};
            quitting.init();
            quitting.levelFinished(1, 12, 0, ScoreVO::AWARD_GOLD);
        }
        other.goOn();
        // For the moment the older save has won. The gold is left beside the store alone, and the
        // next start has to bring it back from there.
        EXPECT_EQ(readStore()["finishedLevels"]["1"], parseJson("[30, 0, 1]"));
    }
    // The next start saves the gold again, and the start after it shows it.
    player.init();
    EXPECT_EQ(player.getAward(1), ScoreVO::AWARD_GOLD);
    EXPECT_EQ(announced.back().finishedLevels->at(1), (LevelResult{12, 0, ScoreVO::AWARD_GOLD}));
    EXPECT_EQ(readStore()["finishedLevels"]["1"], parseJson("[12, 0, 3]"));
    PlayerModel after{updated, update};
    after.init();
    EXPECT_EQ(after.getAward(1), ScoreVO::AWARD_GOLD);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(storageDirectory()))
        files.push_back(entry.path().filename());
    // The save beside the store is gone once it is merged, and nothing was set aside as damaged.
    EXPECT_THAT(files, UnorderedElementsAre("farstray.json", "farstray.lock"));
    EXPECT_THAT(logText(), Not(HasSubstr("Could not")));
}

TEST_F(Progress, AStoreThatCannotBeLockedIsReadAndSavedAllTheSame) {
    storeProgress(R"({"1": [20, 0, 1], "2": [30, 0, 2], "3": []})");
    // A directory in the place of the lock file cannot be opened for writing, so no lock can be
    // taken.
    std::filesystem::create_directory(storageDirectory() / "farstray.lock");
    player.init();
    player.init();
    EXPECT_EQ(announced.back().finishedLevels->size(), 3u);

    player.levelFinished(1, 10, 0);
    EXPECT_EQ(readStore()["finishedLevels"]["1"], parseJson("[10, 0, 1]"));
    const std::string log = logText();
    const std::string notice = "copies of the game that run at once are not kept apart here";
    EXPECT_THAT(log, HasSubstr("(ww)   "));
    // Equal first and last positions mean that the notice is there at most once, in spite of two
    // starts and a save. The next check rules out that both searches merely found nothing.
    EXPECT_EQ(log.find(notice), log.rfind(notice)) << log;
    EXPECT_NE(log.find(notice), std::string::npos) << log;
}

TEST_F(Progress, ReadsNoListOfRecordsAsTheTableOfLevels) {
    // Read by position, this list would pass for the levels 0 to 2 with valid records, so its kind
    // has to be checked before its entries.
    storeProgress(R"([[], [30, 0, 3], [40, 0, 1]])");
    player.init();

    EXPECT_EQ(readStore()["finishedLevels"], parseJson(R"({"1": []})"));
    EXPECT_TRUE(std::filesystem::exists(storeFile().string() + ".damaged-1"));
    EXPECT_THAT(logText(), HasSubstr("(ee)   Skipping the progress table"));
}

TEST_F(Progress, KeepsTheFastestRunAsAWholeAndOpensTheNextLevel) {
    player.init();
    // The reference stays bound to the announced table, and later wins show through it without
    // another announcement being looked up.
    const ProgressTable& table = *announced[0].finishedLevels;

    player.levelFinished(2, 9, 0, 3);
    player.levelFinished(1, 73.4, 1, 2);
    // A slower run does not replace the record even with a better award, and neither does an
    // equally fast one. The faster run below replaces all three fields, although that lowers the
    // award from 2 to 1.
    player.levelFinished(1, 80, 0, 3);
    player.levelFinished(1, 73.4, 0, 3);
    EXPECT_EQ(table.at(1), (LevelResult{73.4, 1, 2}));

    player.levelFinished(1, 60, 2, 1);
    EXPECT_EQ(readStore()["finishedLevels"],
              parseJson(R"({"1": [60, 2, 1], "2": [9, 0, 3], "3": []})"));
}

TEST_F(Progress, TwoCopiesOfTheGameKeepEachOthersWins) {
    storeProgress(R"({"1": [60, 0, 1], "2": []})");
    player.init();
    const ProgressTable& table = *announced[0].finishedLevels;
    PlayerModel other{updated, update};
    other.init();

    other.levelFinished(2, 30, 0, 1);
    Assets::sfx_on = false;
    // This save is about a switch, but it must take in the other copy's win on level 2 and the
    // level 3 it opened instead of writing its own older table over them.
    player.saveLocalData();
    EXPECT_EQ(readStore(), parseJson(R"({"finishedLevels": {"1": [60, 0, 1], "2": [30, 0, 1],
        "3": []}, "music_on": true, "sfx_on": false})"));
    EXPECT_EQ(table.at(2), (LevelResult{30, 0, 1}));

    // Where both finished a level, the better award stays, and on equal awards the faster run.
    other.levelFinished(3, 40, 0, 1);
    player.levelFinished(3, 50, 1, 3);
    other.levelFinished(4, 40, 0, 2);
    player.levelFinished(4, 45, 0, 2);
    // The other copy still has its own weaker run of level 3 in memory; saving again must take
    // over the better record, not put the old one back.
    other.saveLocalData();
    const Json expected = parseJson(R"({"1": [60, 0, 1], "2": [30, 0, 1], "3": [50, 1, 3],
                                        "4": [40, 0, 2], "5": []})");
    EXPECT_EQ(readStore()["finishedLevels"], expected);
    player.saveLocalData();
    EXPECT_EQ(readStore()["finishedLevels"], expected);
    EXPECT_EQ(other.getAward(3), ScoreVO::AWARD_GOLD);
    EXPECT_EQ(player.getBestTime(4), 40);
}

TEST_F(Progress, SwitchesAreRestoredButASuspensionsSilenceIsNotSaved) {
    writeFile(storeFile(), R"({"finishedLevels": {}, "music_on": true, "sfx_on": false})");
    player.init();
    EXPECT_FALSE(Assets::sfx_on);

    // The silence comes from the suspension here, so the setting from before it is what has to be
    // saved.
    ConfigModel::suspended = ConfigModel::musicEnabledBeforeSuspend = true;
    Assets::music_on = false;
    player.saveLocalData();
    EXPECT_EQ(readStore()["music_on"], true);
}

TEST_F(Progress, PlaysOnInMemoryWhileTheStoreFails) {
    // A directory in the place of the store can be neither read nor written as a file, so the win
    // stays in memory until the next init() finds the way clear and saves it.
    std::filesystem::create_directory(storeFile());
    player.init();
    player.levelFinished(1, 20, 0);
    EXPECT_THAT(logText(), HasSubstr("Could not load local shared object"));

    std::filesystem::remove(storeFile());
    player.init();
    EXPECT_EQ(readStore()["finishedLevels"]["1"][0], 20);

    std::filesystem::remove_all(storageDirectory());
    player.levelFinished(1, 10, 0);
    EXPECT_THAT(logText(), HasSubstr("Could not save local shared object"));
    EXPECT_EQ(player.getBestTime(1), 10);
}

TEST_F(Progress, NeitherReadsNorReplacesAStoreThatIsNoPlainFile) {
    for (const bool pipe : {true, false}) {
        std::filesystem::remove_all(storageDirectory());
        std::filesystem::create_directories(storageDirectory());
        if (pipe) {
            // Opening a pipe for reading blocks until somebody writes to it, and /dev/zero, used
            // below, has no end. The kind of file therefore has to be checked before reading, or
            // the start would hang.
            ASSERT_EQ(mkfifo(storeFile().c_str(), 0644), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", storeFile());
        }
        PlayerModel player{updated, update};
        player.init();
        player.levelFinished(1, 20, 0);

        EXPECT_THAT(logText(), HasSubstr("Could not load local shared object"));
        EXPECT_EQ(player.getBestTime(1), 20);
        EXPECT_EQ(std::filesystem::is_fifo(storeFile()), pipe);
        EXPECT_EQ(std::filesystem::is_symlink(storeFile()), !pipe);
    }
}

}  // namespace
}  // namespace voidhop
