#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "harness/Folders.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"

namespace voidhop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> storedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(storageDirectory())) {
        names.push_back(entry.path().filename());
    }
    return names;
}

TEST(Files, StorageDirectoryFollowsTheUsersDataFolder) {
    EXPECT_EQ(storageDirectory(), scratchFolder() / "voidhop");

    setenv("XDG_DATA_HOME", "not/absolute", true);
    setenv("HOME", scratchFolder().c_str(), true);
    EXPECT_TRUE(fs::equivalent(storageDirectory(), scratchFolder() / ".local/share/voidhop"));
}

TEST(Files, ReplacingKeepsLinksAndPermissions) {
    const fs::path file = storageDirectory() / "file";
    const fs::path link = scratchFolder() / "link";
    writeFile(file, "old");
    fs::permissions(file, fs::perms(0640));
    fs::create_symlink(file, link);

    const std::string large(100'000, 'x');
    writeFile(link, large);

    EXPECT_EQ(readFile(file), large);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_THAT(storedFiles(), ElementsAre("file"));
}

TEST(Files, WriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    const fs::path file = storageDirectory() / "progress";
    writeFile(file, "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit tenBytes{10, unlimited.rlim_max};

    setrlimit(RLIMIT_FSIZE, &tenBytes);
    EXPECT_THAT([&] { writeFile(file, std::string(100, 'x')); },
                ThrowsMessage<std::runtime_error>(HasSubstr("progress")));
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_EQ(readFile(file), "old");
    EXPECT_THAT(storedFiles(), ElementsAre("progress"));
}

TEST(LocalStore, KeepsWhatWasFlushed) {
    LocalStore store("game");
    store.data()["best"] = 12.5;
    store.flush();
    store.data()["best"] = 1;

    EXPECT_EQ(LocalStore("game").data(), Json({{"best", 12.5}}));
}

TEST(LocalStore, SetsEachDamagedFileAsideAndStartsAfresh) {
    const fs::path file = storageDirectory() / "game.json";
    for (const char* damaged : {R"({"best": 1)", "[]"}) {
        writeFile(file, damaged);
        LocalStore("game").flush();
        EXPECT_EQ(readFile(file), "{}");
    }
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), R"({"best": 1)");
    EXPECT_EQ(readFile(file.string() + ".damaged-2"), "[]");
}

TEST(LocalStore, RefusesAFileThatItCannotRead) {
    fs::create_directory(storageDirectory() / "game.json");
    EXPECT_THROW(LocalStore("game"), std::runtime_error);
}

}  // namespace
}  // namespace voidhop
