#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <csignal>
#include <future>
#include <optional>
#include <set>
#include <thread>

#include "harness/Folders.h"
#include "harness/Locks.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"

namespace voidhop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

/// Without the lock file, which stays for good once a store was opened.
std::vector<std::string> storedFiles() {
    std::vector<std::string> names = filesIn(storageDirectory());
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".lock"); });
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

TEST(Files, ReadOnlyAPlainFileOfAtMostTheLimit) {
    const fs::path pipe = scratchFolder() / "pipe", zeros = scratchFolder() / "zeros",
                   huge = scratchFolder() / "huge";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", zeros);
    writeFile(huge, "");
    fs::resize_file(huge, MAX_FILE_BYTES + 1);

    for (const fs::path& file : {pipe, zeros, huge, scratchFolder()}) {
        EXPECT_THAT([&] { readFile(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + ": ")));
    }
    fs::resize_file(huge, MAX_FILE_BYTES);
    EXPECT_EQ(readFile(huge).size(), MAX_FILE_BYTES);
}

TEST(Files, RemovesTheDraftsOfItsOwnFilesAndNothingElse) {
    const fs::path folder = storageDirectory();
    const std::vector<std::string> drafts = {"game.json.voidhop-draft-a1B2c3",
                                             "game.json.voidhop-draft-XXXXXX"};
    // The player's own copies, drafts of an older form among them, and what is no draft of ours.
    const std::vector<std::string> kept = {"game.json",
                                           "game.json.backup",
                                           "game.json.BACKUP",
                                           "game.json.before",
                                           "game.json.mybak1",
                                           "game.json.a1B2c3",
                                           "game.json.voidhop-draft-a1B2c",
                                           "game.json.voidhop-draft-a1B2c34",
                                           "game.json.voidhop-draft-a1-2c3",
                                           "game.json.damaged-1",
                                           "gamejson.voidhop-draft-a1B2c3",
                                           "other.json.voidhop-draft-a1B2c3",
                                           "game.json.voidhop-draft-a1B2c3.voidhop-draft-d4E5f6"};
    for (const auto& name : drafts) writeFile(folder / name, "draft");
    for (const auto& name : kept) writeFile(folder / name, "kept");
    fs::create_directory(folder / "game.json.voidhop-draft-folder");
    fs::create_symlink(folder / "game.json", folder / "game.json.voidhop-draft-linked");

    removeDrafts(folder, [](std::string_view name) { return name == "game.json"; });
    std::vector<std::string> left = kept;
    left.insert(left.end(), {"game.json.voidhop-draft-folder", "game.json.voidhop-draft-linked"});
    EXPECT_THAT(storedFiles(), testing::UnorderedElementsAreArray(left));
}

TEST(LocalStore, KeepsWhatWasFlushed) {
    LocalStore store("game");
    store.data()["best"] = 12.5;
    EXPECT_TRUE(store.flush());
    store.data()["best"] = 1;

    EXPECT_EQ(LocalStore("game").data(), Json({{"best", 12.5}}));
}

TEST(LocalStore, SetsEachDamagedFileAsideAndStartsAfresh) {
    const fs::path file = storageDirectory() / "game.json";
    const std::string damaged[] = {R"({"best": 1)", "[]", "{\"best\": 1}\0{\"best\": 2}"s};
    for (const std::string& content : damaged) {
        writeFile(file, content);
        EXPECT_TRUE(LocalStore("game").flush());
        EXPECT_EQ(readFile(file), "{}");
    }
    for (size_t number = 1; number <= std::size(damaged); ++number) {
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(number)),
                  damaged[number - 1]);
    }
}

/// Leaves behind what a kill in the middle of saving `file` would.
void killMidWrite(const fs::path& file) {
    if (const pid_t child = fork(); child == 0) {
        // The system stops a program that writes past this limit, as a kill would, mid-write.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 10;
        setrlimit(RLIMIT_FSIZE, &limit);
        writeFile(file, std::string(100, 'x'));
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    }
}

TEST(LocalStore, AStartRemovesTheDraftsOfSavesThatWereKilledWhereTheyWereMade) {
    const fs::path file = storageDirectory() / "game.json";
    EXPECT_TRUE(LocalStore("game").flush());
    killMidWrite(file);
    ASSERT_EQ(storedFiles().size(), 2u);
    LocalStore("game");
    EXPECT_THAT(storedFiles(), ElementsAre("game.json"));

    // A store that is a link is saved beside the file that it points to.
    const fs::path elsewhere = scratchFolder() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(file, elsewhere / "progress.json");
    fs::create_symlink(elsewhere / "progress.json", file);
    writeFile(elsewhere / "progress.json.backup", "{}");
    writeFile(elsewhere / "other.json.voidhop-draft-a1B2c3", "{}");
    killMidWrite(file);
    ASSERT_EQ(filesIn(elsewhere).size(), 4u);
    LocalStore("game");
    EXPECT_THAT(filesIn(elsewhere), UnorderedElementsAre("progress.json", "progress.json.backup",
                                                         "other.json.voidhop-draft-a1B2c3"));
    EXPECT_THAT(storedFiles(), ElementsAre("game.json"));
}

TEST(LocalStore, CopiesThatSaveAtOnceKeepEachOthersChangesAndDrafts) {
    // Each copy starts again and again, and adds its own entries to what is saved.
    constexpr int COPIES = 3, SAVES = 40;
    const LocalStore::Merge takeAll = [](Json& data, const Json& onDisk, const Json&) {
        for (const auto& [key, value] : onDisk.items()) data[key] = value;
        return true;
    };
    std::vector<pid_t> children;
    for (int copy = 0; copy < COPIES; ++copy) {
        if (const pid_t child = fork(); child == 0) {
            int failures = 0;
            for (int save = 0; save < SAVES; ++save) {
                try {
                    LocalStore store("game");
                    store.data()[std::to_string(copy) + "-" + std::to_string(save)] = save;
                    // A save never waits for the other copies: it is made again until it is made.
                    while (!store.flush(takeAll)) std::this_thread::yield();
                } catch (const std::runtime_error&) {
                    ++failures;
                }
            }
            _exit(failures);
        } else {
            children.push_back(child);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "saves failed: " << status;
    }
    EXPECT_EQ(LocalStore("game").data().size(), std::size_t(COPIES * SAVES));
    EXPECT_THAT(storedFiles(), ElementsAre("game.json"));
}

TEST(LocalStore, AStartLeavesTheDraftsThatAnotherCopyIsWritingAlone) {
    const fs::path file = storageDirectory() / "game.json";
    const fs::path draft = file.string() + ".voidhop-draft-a1B2c3";
    writeFile(file, "{}");
    writeFile(draft, "{");
    const int held = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    LocalStore("game");
    EXPECT_TRUE(fs::exists(draft));
    close(held);
    LocalStore("game");
    EXPECT_FALSE(fs::exists(draft));

    // While another copy holds the store, the clean-up waits for the first save that gets it.
    const int store = open((storageDirectory() / "game.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(store, LOCK_EX), 0);
    writeFile(draft, "{");
    LocalStore started("game");
    EXPECT_FALSE(started.flush());
    EXPECT_TRUE(fs::exists(draft));
    close(store);
    EXPECT_TRUE(started.flush());
    EXPECT_FALSE(fs::exists(draft));
}

/// Takes in every key of the other copy's, unless it is "odd".
bool takeAllButOdd(Json& data, const Json& saved, const Json&) {
    for (const auto& [key, value] : saved.items()) {
        if (key != "odd") data[key] = value;
    }
    return !saved.contains("odd");
}

/// The saves that copies made beside the store without the lock, by their content.
std::multiset<std::string> unlockedSaves() {
    std::multiset<std::string> saves;
    for (const std::string& name : storedFiles()) {
        if (name.find(".voidhop-unlocked-") != std::string::npos)
            saves.insert(readFile(storageDirectory() / name));
    }
    return saves;
}

TEST(LocalStore, AnotherCopyThatHoldsTheLockNeitherHoldsUpAStartNorCostsASave) {
    const fs::path file = storageDirectory() / "game.json";
    const int held =
        open((storageDirectory() / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    writeFile(file, R"({"best":1})");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    LocalStore store("game");
    EXPECT_EQ(store.data(), Json({{"best", 1}}));

    // The save is on disk at once, beside the store, and as private as the store.
    store.data()["best"] = 2;
    EXPECT_FALSE(store.lockIsFree());
    EXPECT_FALSE(store.flush(takeAllButOdd));
    EXPECT_EQ(readFile(file), R"({"best":1})");
    EXPECT_THAT(unlockedSaves(), ElementsAre(R"({"best":2})"));
    for (const std::string& name : storedFiles())
        EXPECT_EQ(fs::status(storageDirectory() / name).permissions(), fs::perms(0600)) << name;
    // Each later one takes the place of this copy's earlier one, and one that adds nothing is none.
    store.data()["more"] = 3;
    EXPECT_FALSE(store.flush(takeAllButOdd));
    store.flushAtQuit(std::chrono::milliseconds(20), takeAllButOdd);
    EXPECT_EQ(readFile(file), R"({"best":1})");
    EXPECT_THAT(unlockedSaves(), ElementsAre(R"({"best":2,"more":3})"));
    EXPECT_THAT(store.takeNotices(),
                ElementsAre(HasSubstr("another copy of the game still holds")));

    // Another start that cannot have the lock shows it too, and leaves it in place.
    LocalStore started("game");
    EXPECT_FALSE(started.flush(takeAllButOdd));
    EXPECT_EQ(started.data(), Json({{"best", 2}, {"more", 3}}));
    EXPECT_EQ(unlockedSaves().size(), 1u);

    // A damaged file is set aside only by a copy that holds the lock, as the other may be saving.
    writeFile(file, "{");
    EXPECT_EQ(LocalStore("game").data(), Json::object());
    EXPECT_EQ(readFile(file), "{");
    close(held);
    EXPECT_TRUE(store.lockIsFree());
    LocalStore next("game");
    EXPECT_TRUE(next.flush(takeAllButOdd));
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), "{");
    EXPECT_EQ(parseJson(readFile(file)), Json({{"best", 2}, {"more", 3}}));
    EXPECT_TRUE(unlockedSaves().empty());
}

TEST(LocalStore,
     ASaveWithoutTheLockThatTheOtherCopyPutsAnOlderOneOverIsTakenInByTheNextThatHoldsIt) {
    const fs::path folder = storageDirectory(), file = folder / "game.json";
    writeFile(file, R"({"old":0})");
    {
        // The other copy read the file and is stopped just before it puts its save in place.
        StoppedHolder other(folder / "game.lock", file, R"({"old":0,"theirs":1})");
        LocalStore quitting("game");
        quitting.data()["mine"] = 2;
        quitting.flushAtQuit(std::chrono::milliseconds(20), takeAllButOdd);
        EXPECT_EQ(readFile(file), R"({"old":0})");
        other.goOn();
        EXPECT_EQ(readFile(file), R"({"old":0,"theirs":1})");
    }
    // The player's files of like names, and a link, are none of the game's.
    const std::vector<std::string> players = {
        "game.json.voidhop-unlocked-a1B2c3d", "game.json.voidhop-unlocked-a1B2c3d4e",
        "game.json.voidhop-unlocked-a1B2-3d4", "other.json.voidhop-unlocked-a1B2c3d4",
        "game.json.damaged-a1B2c3d4"};
    for (const std::string& name : players) writeFile(folder / name, R"({"players":1})");
    // Nor is what a link of one of the game's names but the store's points to, or what lies
    // beside that: only the store is ever written through a link.
    const fs::path notes = scratchFolder() / "notes.json";
    const std::vector<fs::path> beside = {notes, notes.string() + ".voidhop-draft-a1b2c3"};
    for (const fs::path& name : beside) writeFile(name, R"({"linked":1})");
    const std::vector<std::string> links = {"game.json.voidhop-unlocked-LiNkEd00",
                                            "game.json.damaged-7"};
    for (const std::string& name : links) fs::create_symlink(notes, folder / name);

    // The next start holds the lock, and its first save takes the lost one in.
    LocalStore next("game");
    EXPECT_EQ(next.data(), Json({{"old", 0}, {"theirs", 1}}));
    EXPECT_TRUE(next.flush(takeAllButOdd));
    const Json both = {{"old", 0}, {"theirs", 1}, {"mine", 2}};
    EXPECT_EQ(next.data(), both);
    EXPECT_EQ(LocalStore("game").data(), both);
    std::vector<std::string> left = players;
    left.insert(left.end(),
                {"game.json", "game.json.voidhop-unlocked-LiNkEd00", "game.json.damaged-7"});
    EXPECT_THAT(storedFiles(), testing::UnorderedElementsAreArray(left));
    EXPECT_TRUE(next.takeProblems().empty());
    for (const fs::path& name : beside) EXPECT_EQ(readFile(name), R"({"linked":1})") << name;
}

TEST(LocalStore, ACopyWithoutTheLockThatGoesOnAfterBeingStoppedInItsSavePutsNothingOverTheStore) {
    const fs::path folder = storageDirectory(), file = folder / "game.json";
    writeFile(file, R"({"old":0})");
    // The other copy holds the lock, and is stopped just before it puts its save in place.
    std::optional<StoppedHolder> holder(std::in_place, folder / "game.lock", file,
                                        R"({"old":0,"theirs":1})");
    // This one quits, and is stopped just before its first rename.
    StoppedAtRename quitting([] {
        LocalStore store("game");
        store.data()["mine"] = 2;
        store.flushAtQuit(std::chrono::milliseconds(20), takeAllButOdd);
    });
    EXPECT_EQ(readFile(file), R"({"old":0})");
    // The holder is killed; a third copy starts, saves and quits while this one is still stopped.
    holder.reset();
    {
        LocalStore third("game");
        third.data()["third"] = 3;
        EXPECT_TRUE(third.flush(takeAllButOdd));
        third.flushAtQuit(std::chrono::milliseconds(20), takeAllButOdd);
    }
    quitting.goOn();
    EXPECT_EQ(parseJson(readFile(file)), Json({{"old", 0}, {"third", 3}}));

    LocalStore next("game");
    EXPECT_TRUE(next.flush(takeAllButOdd));
    EXPECT_EQ(LocalStore("game").data(), Json({{"old", 0}, {"third", 3}, {"mine", 2}}));
    EXPECT_THAT(storedFiles(), ElementsAre("game.json"));
}

TEST(LocalStore, TakesInAndRemovesOnlyTheSavesBesideItThatItRead) {
    const fs::path folder = storageDirectory();
    const fs::path first = folder / "game.json.voidhop-unlocked-aaaaaaaa",
                   second = folder / "game.json.voidhop-unlocked-bbbbbbbb";
    writeFile(first, R"({"first":1})");
    // While the save reads the first, another copy puts a newer save under its name, and adds
    // a save of its own.
    bool replaced = false;
    const LocalStore::Merge replaceWhileReading = [&](Json& data, const Json& saved,
                                                      const Json& lastSeen) {
        if (saved.contains("first") && !std::exchange(replaced, true)) {
            writeFile(first, R"({"first":1,"newer":2})");
            writeFile(second, R"({"second":3})");
        }
        return takeAllButOdd(data, saved, lastSeen);
    };
    LocalStore store("game");
    EXPECT_TRUE(store.flush(replaceWhileReading));
    EXPECT_TRUE(replaced);
    EXPECT_EQ(readFile(first), R"({"first":1,"newer":2})");

    // Nothing that any of them holds is lost, and the next save takes in the rest.
    EXPECT_TRUE(store.flush(takeAllButOdd));
    EXPECT_EQ(LocalStore("game").data(), Json({{"first", 1}, {"newer", 2}, {"second", 3}}));
    EXPECT_THAT(storedFiles(), ElementsAre("game.json"));
}

TEST(LocalStore, KeepsASaveWithoutTheLockThatItCannotWhollyTakeInAside) {
    const fs::path file = storageDirectory() / "game.json";
    const std::string saves[] = {"{", R"({"odd":1,"more":2})", "[]"};
    for (size_t number = 0; number < std::size(saves); ++number) {
        writeFile(file.string() + ".voidhop-unlocked-aaaaaaa" + std::to_string(number),
                  saves[number]);
    }
    LocalStore store("game");
    EXPECT_TRUE(store.flush(takeAllButOdd));
    EXPECT_EQ(store.data(), Json({{"more", 2}}));
    EXPECT_THAT(store.takeProblems(),
                UnorderedElementsAre(HasSubstr("-aaaaaaa0: "), HasSubstr("-aaaaaaa1: not all"),
                                     HasSubstr("-aaaaaaa2: it holds no object")));
    std::set<std::string> kept;
    for (int number = 1; number <= 3; ++number)
        kept.insert(readFile(file.string() + ".damaged-" + std::to_string(number)));
    EXPECT_EQ(kept, std::set<std::string>(std::begin(saves), std::end(saves)));
    EXPECT_EQ(readFile(file), R"({"more":2})");

    // One that would make the file too large stays until a save that holds it is made, and is
    // kept aside when the caller saves only a part of the data.
    const fs::path large = file.string() + ".voidhop-unlocked-bbbbbbbb";
    const std::string text = R"({"text":")" + std::string(MAX_FILE_BYTES - 20, 'x') + R"("})";
    writeFile(large, text);
    store.data()["mine"] = std::string(100, 'y');
    EXPECT_THROW((void)store.flush(takeAllButOdd), LocalStore::TooLarge);
    EXPECT_TRUE(fs::exists(large));
    EXPECT_EQ(readFile(file), R"({"more":2})");
    store.data().erase("text");
    store.keepOriginal("only a part is saved");
    EXPECT_TRUE(store.flush(takeAllButOdd));
    EXPECT_EQ(store.data().size(), 2u);
    EXPECT_FALSE(fs::exists(large));
    EXPECT_EQ(readFile(file.string() + ".damaged-4"), R"({"more":2})");
    EXPECT_TRUE(readFile(file.string() + ".damaged-5") == text) << "kept whole";
    EXPECT_THAT(
        store.takeProblems(),
        ElementsAre(
            HasSubstr("game.json: only a part is saved; it is kept as game.json.damaged-4"),
            HasSubstr("-bbbbbbbb: only a part is saved; it is kept as game.json.damaged-5")));
}

TEST(LocalStore, WhereNoLockCanBeHadItReadsAndSavesAsIfItWereAlone) {
    const fs::path file = storageDirectory() / "game.json", lock = storageDirectory() / "game.lock";
    const auto savesAsAlone = [&] {
        writeFile(file, R"({"best":1})");
        writeFile(file.string() + ".voidhop-draft-a1B2c3", "{");
        LocalStore store("game");
        EXPECT_EQ(store.data(), Json({{"best", 1}}));
        EXPECT_THAT(storedFiles(), ElementsAre("game.json"));
        store.data()["best"] = 2;
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readFile(file), R"({"best":2})");
        EXPECT_THAT(store.takeNotices(), ElementsAre(HasSubstr("are not kept apart here")));
    };
    // A file system without locks.
    for (const int failure : {ENOLCK, EOPNOTSUPP, EINVAL}) withoutFileLocks(failure, savesAsAlone);

    // A lock file that cannot be locked; what a link points to is left alone.
    const fs::path players = scratchFolder() / "notes.txt", nowhere = scratchFolder() / "nowhere";
    writeFile(players, "mine");
    const std::function<void()> lockFiles[] = {
        [&] { fs::create_symlink(players, lock); },
        [&] { fs::create_symlink(nowhere, lock); },
        [&] { fs::create_directory(lock); },
        [&] {
            sockaddr_un address{.sun_family = AF_UNIX};
            lock.native().copy(address.sun_path, sizeof address.sun_path - 1);
            const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            close(listening);
        },
    };
    for (const auto& makeLockFile : lockFiles) {
        fs::remove_all(lock);
        makeLockFile();
        savesAsAlone();
    }
    EXPECT_EQ(readFile(players), "mine");
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
}

TEST(LocalStore, RemovesItsDraftsAndKeepsTheOriginalAsideBeforeItsFirstFlushWhenAskedTo) {
    const fs::path file = storageDirectory() / "game.json";
    writeFile(file.string() + ".damaged-1", "older");
    writeFile(file, R"({"best": 1, "odd": "x"})");
    for (const char* draft : {".voidhop-draft-a1B2c3", ".damaged-1.voidhop-draft-d4E5f6",
                              ".voidhop-unlocked-a1B2c3d4.voidhop-draft-g7H8i9"}) {
        writeFile(file.string() + draft, "");
    }
    LocalStore store("game");
    store.keepOriginal();
    store.data().erase("odd");
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.flush());

    EXPECT_EQ(readFile(file), R"({"best":1})");
    EXPECT_EQ(readFile(file.string() + ".damaged-2"), R"({"best": 1, "odd": "x"})");
    EXPECT_THAT(storedFiles(),
                UnorderedElementsAre("game.json", "game.json.damaged-1", "game.json.damaged-2"));
}

TEST(LocalStore, NeitherReadsNorWritesMoreThanAFileMayHold) {
    const fs::path file = storageDirectory() / "game.json";
    writeFile(file, "");
    fs::resize_file(file, MAX_FILE_BYTES + 1);
    LocalStore store("game");
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-1"), MAX_FILE_BYTES + 1);
    EXPECT_THAT(store.takeProblems(), ElementsAre(HasSubstr("it is kept as game.json.damaged-1")));

    store.data()["best"] = 1;
    EXPECT_TRUE(store.flush());
    store.data()["text"] = std::string(MAX_FILE_BYTES, 'x');
    EXPECT_THROW((void)store.flush(), LocalStore::TooLarge);
    EXPECT_EQ(readFile(file), R"({"best":1})");

    // A save beside it that is too large is kept aside too, under a line that names it once.
    store.data().erase("text");
    const fs::path beside = file.string() + ".voidhop-unlocked-bigfile1";
    writeFile(beside, "");
    fs::resize_file(beside, MAX_FILE_BYTES + 1);
    EXPECT_TRUE(store.flush(takeAllButOdd));
    EXPECT_THAT(store.takeProblems(), ElementsAre(beside.string() + ": it holds more than " +
                                                  std::to_string(MAX_FILE_BYTES) +
                                                  " bytes; it is kept as game.json.damaged-2"));
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-2"), MAX_FILE_BYTES + 1);
}

TEST(LocalStore, RefusesAFileThatItCannotReadAndLeavesItAlone) {
    const fs::path file = storageDirectory() / "game.json";
    fs::create_directory(file);
    EXPECT_THROW(LocalStore("game"), std::runtime_error);

    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    EXPECT_THROW(LocalStore("game"), std::runtime_error);
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_THAT(storedFiles(), ElementsAre("game.json"));
}

}  // namespace
}  // namespace voidhop
