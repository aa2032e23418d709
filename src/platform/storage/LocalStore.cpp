#include "platform/storage/LocalStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "platform/storage/Files.h"

namespace voidhop {

namespace {

constexpr std::string_view ASIDE_ENDING = ".damaged-";
/// A save made without the lock is also kept under its file's name and this, whose X's are letters
/// and digits, until a save that holds the lock has taken it in. No player names a file so.
constexpr std::string_view UNLOCKED_ENDING = ".voidhop-unlocked-XXXXXXXX";
constexpr std::size_t UNLOCKED_RANDOM_LETTERS = 8;
constexpr std::string_view LETTERS_AND_DIGITS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr const char* REPEATED_KEYS = "it names a key twice, and only the last is read";

/// Why the text is no store, or nothing.
std::string parseObject(std::string_view text, Json& stored, bool& repeatedKeys) {
    try {
        stored = parseJson(text, repeatedKeys);
        return stored.is_object() ? "" : "it holds no object";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

std::filesystem::path lockFileOf(const std::filesystem::path& store) {
    return std::filesystem::path(store).replace_extension(".lock");
}

/// The reason alone of a failure that names the file, for a line that names it already.
std::string reasonOf(const std::runtime_error& error, const std::filesystem::path& file) {
    const std::string_view what = error.what(), named = file.native();
    if (what.starts_with(named) && what.substr(named.size()).starts_with(": "))
        return std::string(what.substr(named.size() + 2));
    return std::string(what);
}

}  // namespace

/// Held by one running copy of the game at a time. The lock file stays for good: removing it would
/// let two copies each lock a file of their own.
class LocalStore::Lock {
public:
    enum class State {
        HELD,
        /// Another copy holds it, perhaps stopped in the middle of a save.
        BUSY,
        /// There is no lock to be had here: the store is saved as it was before copies were kept
        /// apart, since that loses less than not saving at all.
        NONE,
    };

    Lock(const std::filesystem::path& store, std::chrono::milliseconds longest) {
        const std::filesystem::path file = lockFileOf(store);
        constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        number_ = open(file.c_str(), O_RDWR | O_CREAT | FLAGS, 0644);
        if (number_ < 0 && (errno == EACCES || errno == EROFS)) {
            number_ = open(file.c_str(), O_RDONLY | FLAGS);
            // Where no file can be made, no copy can save: there is nothing to keep apart.
            if (number_ < 0 && errno == ENOENT) return;
        }
        if (number_ < 0) {
            fail(file, errno);
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + longest;
        while (flock(number_, LOCK_EX | LOCK_NB) < 0) {
            if (errno == EINTR) continue;
            // A file system without locks, such as a network one whose lock service is down.
            if (errno != EWOULDBLOCK) {
                fail(file, errno);
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                state_ = State::BUSY;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        state_ = State::HELD;
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() {
        if (number_ >= 0) close(number_);
    }

    State state() const { return state_; }
    /// Why there is none, where that is worth telling.
    const std::string& missing() const { return missing_; }

private:
    void fail(const std::filesystem::path& file, int failure) {
        missing_ = file.string() + ": " + std::generic_category().message(failure);
    }

    int number_ = -1;
    State state_ = State::NONE;
    std::string missing_;
};

LocalStore::LocalStore(const std::string& name) : file_(storageDirectory() / (name + ".json")) {
    // A start never waits: the first frame would wait with it.
    const Lock lock(file_, std::chrono::milliseconds(0));
    noteLock(lock);
    const bool kept = lock.state() != Lock::State::BUSY;
    if (kept) removeOwnDrafts();
    bool partial = false;
    std::string text;
    Json stored = read(text, partial, kept);
    if (partial) keepOriginal_ = REPEATED_KEYS;
    if (stored.is_object()) {
        lastSeenText_ = std::move(text);
        lastSeen_ = std::move(stored);
        data_ = lastSeen_;
    }
    savedText_ = data_.dump();
}

void LocalStore::removeOwnDrafts() {
    // Only the store itself is ever written through a link: a link of another of its names may
    // point among the player's own files.
    const std::string own = file_.filename();
    removeDrafts(
        file_.parent_path(), [this](std::string_view name) { return isOwnFile(name); },
        [&own](std::string_view name) { return name == own; });
    draftsRemoved_ = true;
}

void LocalStore::noteLock(const Lock& lock) {
    if (lock.missing().empty() || std::exchange(toldOfNoLock_, true)) return;
    notices_.push_back(lock.missing() +
                       "; copies of the game that run at once are not kept apart "
                       "here, and each saves as if it were alone");
}

Json LocalStore::read(std::string& text, bool& partial, bool setAside) {
    text.clear();
    partial = false;
    if (!std::filesystem::exists(file_)) return nullptr;
    // A file too large to read would refuse every later save, too.
    std::string reason;
    Json stored;
    if (std::filesystem::is_regular_file(file_) &&
        std::filesystem::file_size(file_) > MAX_FILE_BYTES) {
        reason = "it holds more than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    } else {
        text = readFile(file_);
        // Nothing to merge, and no need to read a large store again on every save.
        if (!lastSeenText_.empty() && text == lastSeenText_) return nullptr;
        reason = parseObject(text, stored, partial);
    }
    if (!reason.empty() && !setAside) {
        // Another copy holds the lock and may be saving: it is set aside at the first flush.
        text.clear();
        return nullptr;
    }
    if (!reason.empty()) {
        const std::filesystem::path aside = freeNameAside();
        std::filesystem::rename(file_, aside);
        problems_.push_back(file_.string() + ": " + reason + "; it is kept as " +
                            aside.filename().string() + " and a new one begun");
        text.clear();
        return nullptr;
    }
    return stored;
}

std::optional<LocalStore::Identity> LocalStore::identityOf(const std::filesystem::path& file) {
    struct stat named {};
    if (lstat(file.c_str(), &named) != 0) return std::nullopt;
    return Identity{named.st_dev, named.st_ino};
}

void LocalStore::takeInUnlockedSaves(const Merge& merge, bool toSettle) {
    std::error_code failed;
    for (std::filesystem::directory_iterator entry(file_.parent_path(), failed);
         !failed && entry != std::filesystem::directory_iterator(); entry.increment(failed)) {
        const std::filesystem::path& copy = entry->path();
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() != std::filesystem::file_type::regular ||
            !isUnlockedSave(copy.filename().native()) || takenIn_.contains(copy)) {
            continue;
        }
        const auto before = identityOf(copy);
        std::string reason;
        Json saved;
        bool repeatedKeys = false;
        try {
            reason = parseObject(readFile(copy), saved, repeatedKeys);
        } catch (const std::runtime_error& error) {
            reason = reasonOf(error, copy);
        }
        // One put under that name meanwhile is left for the next save to look.
        if (!before || identityOf(copy) != before) continue;
        // What it was saved over is not known, so all of it is news; the merge keeps the better.
        if (reason.empty()) {
            const bool whole = merge(data_, saved, Json::object());
            if (repeatedKeys) reason = REPEATED_KEYS;
            if (!whole)
                reason = "not all that another copy saved without the lock could be taken in";
        }
        if (toSettle) takenIn_.emplace(copy, TakenIn{*before, reason});
    }
}

void LocalStore::settleUnlockedSaves(bool keepAside) {
    for (const auto& [copy, taken] : std::exchange(takenIn_, {})) {
        // Only the very file that was read: another under its name holds what is not saved yet.
        if (identityOf(copy) != taken.identity) continue;
        std::error_code failed;
        if (taken.problem.empty() && !keepAside) {
            std::filesystem::remove(copy, failed);
            continue;
        }
        const std::filesystem::path aside = freeNameAside();
        std::filesystem::rename(copy, aside, failed);
        if (!failed) {
            problems_.push_back(copy.string() + ": " +
                                (taken.problem.empty() ? keepOriginal_ : taken.problem) +
                                "; it is kept as " + aside.filename().string());
        }
    }
}

bool LocalStore::flush(const Merge& merge) {
    const Lock lock(file_, std::chrono::milliseconds(0));
    noteLock(lock);
    if (lock.state() != Lock::State::BUSY) {
        save(lock, merge);
        return true;
    }
    try {
        saveBeside(merge);
    } catch (const TooLarge&) {
        throw;
    } catch (const std::runtime_error& error) {
        // The caller tries again, and the file is saved once the other copy lets go.
        notices_.push_back(std::string(error.what()) +
                           "; until another copy of the game lets go of the store, this save is "
                           "only in memory");
    }
    return false;
}

void LocalStore::flushAtQuit(std::chrono::milliseconds longest, const Merge& merge) {
    const Lock lock(file_, longest);
    noteLock(lock);
    if (lock.state() != Lock::State::BUSY) {
        save(lock, merge);
        return;
    }
    notices_.push_back(lockFileOf(file_).string() +
                       ": another copy of the game still holds it, so this one leaves its save "
                       "beside the store for the next save that holds it to take in");
    saveBeside(merge);
}

bool LocalStore::lockIsFree() const {
    return Lock(file_, std::chrono::milliseconds(0)).state() != Lock::State::BUSY;
}

void LocalStore::save(const Lock& lock, const Merge& merge) {
    // The clean-up waits for a moment when no other copy may be writing a draft.
    if (!draftsRemoved_) removeOwnDrafts();
    std::string text;
    bool repeatedKeys = false;
    const Json onDisk = read(text, repeatedKeys, true);
    const bool unmerged =
        text != lastSeenText_ && onDisk.is_object() && merge && !merge(data_, onDisk, lastSeen_);
    // Another copy may have saved without the lock while this one held it, and this one's rename
    // then put an older save over it.
    if (lock.state() == Lock::State::HELD && merge) takeInUnlockedSaves(merge, true);
    std::string content = dumpToSave();
    std::string reason = keepOriginal_;
    if (reason.empty() && repeatedKeys) reason = REPEATED_KEYS;
    if (reason.empty() && unmerged) reason = "not all that another copy saved could be taken in";
    if (!reason.empty() && !text.empty()) {
        const std::filesystem::path aside = freeNameAside();
        writeFile(aside, text, permissions());
        problems_.push_back(file_.string() + ": " + reason + "; it is kept as " +
                            aside.filename().string());
    }
    writeFile(file_, content);
    savedText_ = content;
    lastSeenText_ = std::move(content);
    lastSeen_ = data_;
    // Kept, like the file, when the caller could not use all of what it read.
    settleUnlockedSaves(!keepOriginal_.empty());
    keepOriginal_.clear();
}

std::string LocalStore::dumpToSave() const {
    std::string content = data_.dump();
    // The next start would refuse it, and with it all that this one saves.
    if (content.size() > MAX_FILE_BYTES) {
        throw TooLarge(file_.string() + ": it would hold " + std::to_string(content.size()) +
                       " bytes, more than the " + std::to_string(MAX_FILE_BYTES) +
                       " that are read");
    }
    return content;
}

void LocalStore::saveBeside(const Merge& merge) {
    const bool news = data_.dump() != savedText_;
    // The data shows all that is saved. What this copy last saw of the file stays as it was, so
    // that the save that holds the lock merges it again, and keeps aside what could not be used:
    // nothing is set aside or removed without the lock, since nothing is written over.
    std::string text;
    bool repeatedKeys = false;
    if (const Json onDisk = read(text, repeatedKeys, false); onDisk.is_object() && merge)
        (void)merge(data_, onDisk, lastSeen_);
    if (merge) takeInUnlockedSaves(merge, false);
    std::string content = dumpToSave();
    // Under a name that no other save uses, so that no copy ever puts an older save over it.
    if (news) {
        const std::filesystem::path copy = freeNameUnlocked();
        writeFile(copy, content, permissions());
        // The new one holds all that the earlier one did, unless the caller cut the data.
        if (keepOriginal_.empty() && ownUnlocked_ &&
            identityOf(ownUnlocked_->first) == ownUnlocked_->second) {
            std::error_code ignored;
            std::filesystem::remove(ownUnlocked_->first, ignored);
        }
        ownUnlocked_.reset();
        if (const auto written = identityOf(copy)) ownUnlocked_.emplace(copy, *written);
    }
    savedText_ = std::move(content);
}

std::vector<std::string> LocalStore::takeProblems() {
    return std::exchange(problems_, {});
}

std::vector<std::string> LocalStore::takeNotices() {
    return std::exchange(notices_, {});
}

std::filesystem::perms LocalStore::permissions() const {
    struct stat store {};
    if (stat(file_.c_str(), &store) != 0) return std::filesystem::perms(0644);
    return std::filesystem::perms(store.st_mode & ACCESSPERMS);
}

std::filesystem::path LocalStore::freeNameAside() const {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = file_;
        aside += std::string(ASIDE_ENDING) + std::to_string(number);
        // A dangling link of that name is no free name: a rename or write would go through it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside))) return aside;
    }
}

std::filesystem::path LocalStore::freeNameUnlocked() const {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS_AND_DIGITS.size() - 1);
    for (;;) {
        std::filesystem::path copy = file_;
        copy += UNLOCKED_ENDING.substr(0, UNLOCKED_ENDING.size() - UNLOCKED_RANDOM_LETTERS);
        for (std::size_t i = 0; i < UNLOCKED_RANDOM_LETTERS; ++i)
            copy += LETTERS_AND_DIGITS[letter(random)];
        if (!std::filesystem::exists(std::filesystem::symlink_status(copy))) return copy;
    }
}

bool LocalStore::isUnlockedSave(std::string_view name) const {
    const std::string own = file_.filename();
    const std::string_view mark =
        UNLOCKED_ENDING.substr(0, UNLOCKED_ENDING.size() - UNLOCKED_RANDOM_LETTERS);
    if (name.size() != own.size() + UNLOCKED_ENDING.size() || !name.starts_with(own) ||
        !name.substr(own.size()).starts_with(mark)) {
        return false;
    }
    return std::ranges::all_of(name.substr(own.size() + mark.size()), [](char c) {
        return LETTERS_AND_DIGITS.find(c) != std::string_view::npos;
    });
}

/// The file itself, the copies kept aside and the saves made without the lock, which are written
/// through drafts too.
bool LocalStore::isOwnFile(std::string_view name) const {
    const std::string own = file_.filename();
    if (name == own || isUnlockedSave(name)) return true;
    if (!name.starts_with(own) || !name.substr(own.size()).starts_with(ASIDE_ENDING)) return false;
    const std::string_view number = name.substr(own.size() + ASIDE_ENDING.size());
    return !number.empty() &&
           std::ranges::all_of(number, [](char c) { return '0' <= c && c <= '9'; });
}

}  // namespace voidhop
