#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "game/model/LevelDatabaseService.h"
#include "game/model/PlayerModel.h"
#include "harness/Core.h"
#include "harness/EditedGame.h"
#include "harness/Log.h"
#include "harness/PlayedGame.h"
#include "harness/Store.h"

namespace voidhop {
namespace {

namespace fs = std::filesystem;
using namespace testing;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename());
    return names;
}

/// Has a child process make save 1, 2, 3 and so on, and kills it some time after the first.
/// Returns the last save that it is known to have finished.
int killWhileSaving(const std::function<void(int)>& save, int afterMicroseconds) {
    int reports[2];
    if (pipe(reports) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(reports[0]);
        for (int number = 1;; ++number) {
            save(number);
            if (write(reports[1], &number, sizeof number) < 0) _exit(EXIT_FAILURE);
        }
    }
    close(reports[1]);
    int finished = 0, status = 0;
    const auto readReport = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
    readReport();
    usleep(afterMicroseconds);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (readReport()) continue;
    close(reports[0]);
    return finished;
}

/// Whenever the end comes, the file holds the last save that was finished or the one under way.
/// `restore` puts back, before each child, what the children before it changed.
void expectNoKillCostsASave(
    const std::function<void(int)>& save, const std::function<int()>& numberOnDisk,
    const std::function<void()>& restore = [] {}) {
    constexpr int KILLS = 30;
    constexpr int MICROSECONDS_APART = 170;
    for (int kill = 0; kill < KILLS; ++kill) {
        restore();
        const int finished = killWhileSaving(save, kill * MICROSECONDS_APART);
        ASSERT_THAT(numberOnDisk(), AnyOf(finished, finished + 1));
    }
}

TEST(KilledWhileSaving, ProgressIsWhole) {
    storeProgress(R"({"1": [12.5, 0, 3]})");
    Core core;
    PlayerModel& player = core.get<PlayerModel>();
    player.init();
    // Else each child would take the faster run of the child before it, as another copy's.
    const std::string started = readFile(storeFile());
    expectNoKillCostsASave(
        [&](int number) { player.levelFinished(2, 1e6 - number, 0); },
        [] { return 1'000'000 - readStore()["finishedLevels"]["2"][0].get<int>(); },
        [&] { writeFile(storeFile(), started); });
    EXPECT_EQ(readStore()["finishedLevels"]["1"][0], 12.5);

    Core restarted;
    restarted.get<PlayerModel>().init();
    EXPECT_THAT(namesIn(storageDirectory()),
                UnorderedElementsAre("farstray.json", "farstray.lock"));
}

TEST(KilledWhileSaving, ALevelIsWhole) {
    Json level = simpleLevel();
    writeLevel(1, level);
    Core core;
    expectNoKillCostsASave(
        [&](int number) {
            level["settings"]["goldTime"] = number;
            if (!core.get<LevelDatabaseService>().save(1, level)) _exit(EXIT_FAILURE);
        },
        []() -> int {
            return parseJson(readFile(levelFile(1)))["data"]["map_config"]["settings"]["goldTime"];
        });

    Core restarted;
    restarted.get<LevelDatabaseService>();
    EXPECT_THAT(namesIn(levelFile(1).parent_path()), ElementsAre("1.json"));
}

/// While it lives, no file takes more than a few bytes.
class FullDisk {
public:
    explicit FullDisk(const fs::path& /*folder*/) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tenBytes{10, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tenBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// While it lives, the folder can only be read. Root, whom that would not stop, becomes nobody.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
        fs::permissions(scratchFolder(), fs::perms(0755));
        fs::permissions(folder_, fs::perms(0555));
        EXPECT_TRUE(user_ != ROOT || seteuid(NOBODY) == 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(user_), 0);
        fs::permissions(folder_, fs::perms(0755));
    }

private:
    static constexpr uid_t ROOT = 0, NOBODY = 65534;

    const fs::path folder_;
    const uid_t user_ = geteuid();
};

/// Each file's name and content.
std::map<fs::path, std::string> filesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) files[file] = readFile(file);
    return files;
}

bool win(PlayedGame& game) {
    game.pressStart();
    game.holdBody("home-1");
    const bool won = game.stepUntil([&] { return game.won(); });
    game.letGo();
    return won;
}

template <class Obstacle>
using CannotSave = Test;
using Obstacles = Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(CannotSave, Obstacles);

TYPED_TEST(CannotSave, TheGamePlaysOnAndCatchesUpWithTheNextSave) {
    for (const int id : {7, 8}) writeLevel(id, simpleLevel());
    storeProgress(R"({"6": [12.5, 0, 3], "7": []})");
    const auto stored = filesIn(storageDirectory());

    std::optional<TypeParam> obstacle(storageDirectory());
    PlayedGame game({.levels = {}});
    game.launchLevel(7);
    const bool won = win(game);
    obstacle.reset();
    ASSERT_TRUE(won);
    EXPECT_THAT(logText(), HasSubstr("Could not save"));
    auto left = filesIn(storageDirectory());
    // The lock that copies of the game share holds nothing, and is made where it can be.
    left.erase(storageDirectory() / "farstray.lock");
    EXPECT_EQ(left, stored);

    game.tap(game.windows().completeMenu.btnNextLevel());
    game.step(2);
    ASSERT_TRUE(win(game));
    for (const char* id : {"6", "7", "8"}) EXPECT_EQ(readStore()["finishedLevels"][id].size(), 3);
}

TYPED_TEST(CannotSave, TheEditorSaysSoAndKeepsBothTheFileAndTheWork) {
    writeLevel(7, simpleLevel());
    EditedGame game(7);
    const fs::path folder = levelFile(7).parent_path();
    const auto stored = filesIn(folder);
    game.apply("oxygenTotal", "77");
    {
        const TypeParam obstacle(folder);
        game.push("Save");
    }
    EXPECT_THAT(game.editor().levelBar->title(), HasSubstr("NOT SAVED"));
    EXPECT_TRUE(filesIn(folder) == stored);

    EXPECT_EQ(game.save()["settings"]["oxygenTotal"], 77);
}

}  // namespace
}  // namespace voidhop
