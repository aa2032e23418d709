#include "platform/storage/LocalStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/storage/Files.h"

namespace voidhop {

namespace {

constexpr std::string_view ASIDE_ENDING = ".damaged-";

/// A copy that is stopped in the middle of a save must not freeze the other: this one then plays on
/// and tries again at its next save.
constexpr auto LONGEST_WAIT = std::chrono::seconds(5);

/// Why the text is no store, or nothing.
std::string parseObject(std::string_view text, Json& stored, bool& repeatedKeys) {
    try {
        stored = parseJson(text, repeatedKeys);
        return stored.is_object() ? "" : "it holds no object";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// Held by one running copy of the game at a time. The lock file stays for good: removing it would
/// let two copies each lock a file of their own.
class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& store) {
        const std::filesystem::path file = std::filesystem::path(store).replace_extension(".lock");
        constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        number_ = open(file.c_str(), O_RDWR | O_CREAT | FLAGS, 0644);
        if (number_ < 0 && (errno == EACCES || errno == EROFS)) {
            number_ = open(file.c_str(), O_RDONLY | FLAGS);
            // Where no file can be made, no copy can save: there is nothing to keep apart.
            if (number_ < 0 && errno == ENOENT) return;
        }
        if (number_ < 0) throw std::system_error(errno, std::generic_category(), file.string());
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT;
        while (flock(number_, LOCK_EX | LOCK_NB) < 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                const int failure = errno;
                close(number_);
                throw std::system_error(failure, std::generic_category(), file.string());
            }
            if (std::chrono::steady_clock::now() > deadline) {
                close(number_);
                throw std::runtime_error(file.string() + ": another copy of the game holds it");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock() {
        if (number_ >= 0) close(number_);
    }

private:
    int number_ = -1;
};

}  // namespace

LocalStore::LocalStore(const std::string& name) : file_(storageDirectory() / (name + ".json")) {
    const StoreLock lock(file_);
    removeDrafts(file_.parent_path(), [this](std::string_view name) { return isOwnFile(name); });
    bool partial = false;
    Json stored = read(lastSeenText_, partial);
    if (stored.is_object()) data_ = stored;
    keepOriginal_ = partial;
    lastSeen_ = std::move(stored);
}

Json LocalStore::read(std::string& text, bool& partial) {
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
        reason = parseObject(text, stored, partial);
    }
    if (!reason.empty()) {
        const std::filesystem::path aside = freeNameAside();
        std::filesystem::rename(file_, aside);
        problems_.push_back(file_.string() + ": " + reason + "; it is kept as " +
                            aside.filename().string() + " and a new one begun");
        text.clear();
        return nullptr;
    }
    if (partial) {
        problems_.push_back(file_.string() +
                            ": it names a key twice, and only the last is read; it is kept aside "
                            "as it is before it is saved again");
    }
    return stored;
}

void LocalStore::flush(const Merge& merge) {
    const StoreLock lock(file_);
    std::string text;
    bool partial = false;
    const Json onDisk = read(text, partial);
    if (text != lastSeenText_ && onDisk.is_object() && merge && !merge(data_, onDisk, lastSeen_)) {
        partial = true;
    }
    std::string content = data_.dump();
    // The next start would refuse it, and with it all that this one saves.
    if (content.size() > MAX_FILE_BYTES) {
        throw TooLarge(file_.string() + ": it would hold " + std::to_string(content.size()) +
                       " bytes, more than the " + std::to_string(MAX_FILE_BYTES) +
                       " that are read");
    }
    if ((keepOriginal_ || partial) && !text.empty()) writeFile(freeNameAside(), text);
    keepOriginal_ = false;
    writeFile(file_, content);
    lastSeenText_ = std::move(content);
    lastSeen_ = data_;
}

std::vector<std::string> LocalStore::takeProblems() {
    return std::exchange(problems_, {});
}

std::filesystem::path LocalStore::freeNameAside() const {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = file_;
        aside += std::string(ASIDE_ENDING) + std::to_string(number);
        // A dangling link of that name is no free name: a rename or write would go through it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside))) return aside;
    }
}

/// The file itself and the copies kept aside, which are written through drafts too.
bool LocalStore::isOwnFile(std::string_view name) const {
    const std::string own = file_.filename();
    if (name == own) return true;
    if (!name.starts_with(own) || !name.substr(own.size()).starts_with(ASIDE_ENDING)) return false;
    const std::string_view number = name.substr(own.size() + ASIDE_ENDING.size());
    return !number.empty() &&
           std::ranges::all_of(number, [](char c) { return '0' <= c && c <= '9'; });
}

}  // namespace voidhop
