#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

namespace voidhop {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> chosenApplicationDirectory;

/// A draft is its file's name and this, whose X's the system replaces with letters and digits. No
/// player names a file so, and only a file so named is ever removed as a draft: a player's own
/// "farstray.json.backup" looks like a draft of another form.
constexpr std::string_view DRAFT_ENDING = ".voidhop-draft-XXXXXX";
constexpr std::size_t DRAFT_RANDOM_LETTERS = 6;

bool isDraftName(std::string_view name, const std::function<bool(std::string_view)>& isOwnFile) {
    if (name.size() <= DRAFT_ENDING.size()) return false;
    const std::string_view ending = name.substr(name.size() - DRAFT_ENDING.size());
    const std::string_view mark =
        DRAFT_ENDING.substr(0, DRAFT_ENDING.size() - DRAFT_RANDOM_LETTERS);
    const auto isLetterOrDigit = [](char c) {
        return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9');
    };
    return ending.starts_with(mark) &&
           std::all_of(ending.begin() + mark.size(), ending.end(), isLetterOrDigit) &&
           isOwnFile(name.substr(0, name.size() - DRAFT_ENDING.size()));
}

/// An open file whose failures name the file that the caller knows.
class Descriptor {
public:
    Descriptor(int number, fs::path file) : number_(number), file_(std::move(file)) {
        check(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    int number() const { return number_; }

    /// Passes on the result of a system call that succeeded.
    long check(long result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), file_.string());
        return result;
    }

    /// Fails as a system call would, for a reason of the caller's.
    [[noreturn]] void refuse(const std::string& reason) const {
        throw std::runtime_error(file_.string() + ": " + reason);
    }

private:
    int number_;
    fs::path file_;
};

/// Only an absolute path counts, as the convention for these variables demands.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

/// Makes a rename inside the folder outlast a power cut, where the file system can.
void flushFolder(const fs::path& folder) {
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) return;
    fsync(number);
    close(number);
}

/// Waits for a lock that is held only for a moment. False where the file system has no locks.
bool lockFile(int number, int how) {
    while (flock(number, how) < 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

/// A new draft of `target`, locked while it is open, so that the clean-up at the start of another
/// copy of the game leaves it alone.
std::unique_ptr<Descriptor> openDraft(const fs::path& target, const fs::path& file,
                                      std::string& name) {
    for (;;) {
        name = target.string().append(DRAFT_ENDING);
        auto draft = std::make_unique<Descriptor>(mkostemp(name.data(), O_CLOEXEC), file);
        if (!lockFile(draft->number(), LOCK_EX)) return draft;
        struct stat made {};
        draft->check(fstat(draft->number(), &made));
        // A clean-up may have taken it between its making and its lock.
        if (made.st_nlink > 0) return draft;
    }
}

/// Only a draft that no save holds open, and only if it is still the file that was looked at.
void removeDraft(const fs::path& file) {
    const int number =
        open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (number < 0) {
        // A draft that cannot even be read is nobody's save in progress.
        if (errno == EACCES) unlink(file.c_str());
        return;
    }
    struct stat opened {
    }, named{};
    const bool inUse = !lockFile(number, LOCK_EX | LOCK_NB) && errno == EWOULDBLOCK;
    if (!inUse && fstat(number, &opened) == 0 && lstat(file.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        unlink(file.c_str());
    }
    close(number);
}

}  // namespace

fs::path applicationDirectory() {
    if (chosenApplicationDirectory) return *chosenApplicationDirectory;
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void setApplicationDirectory(fs::path folder) {
    chosenApplicationDirectory = std::move(folder);
}

fs::path storageDirectory() {
    auto data = folderFromEnvironment("XDG_DATA_HOME");
    if (!data) {
        const auto home = folderFromEnvironment("HOME");
        if (!home) throw std::runtime_error("there is no home folder");
        data = *home / ".local/share";
    }
    const fs::path folder = *data / "voidhop";
    fs::create_directories(folder);
    return folder;
}

std::string readFile(const fs::path& file) {
    // Opening a pipe would wait for a writer; what is opened is checked before it is read.
    const Descriptor source(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), file);
    struct stat kind {};
    source.check(fstat(source.number(), &kind));
    if (!S_ISREG(kind.st_mode)) source.refuse("it is no regular file");
    const std::string tooLarge = "it holds more than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    if (std::uintmax_t(kind.st_size) > MAX_FILE_BYTES) source.refuse(tooLarge);

    std::string content;
    std::array<char, 16384> chunk;
    while (const long size = source.check(read(source.number(), chunk.data(), chunk.size()))) {
        // A file that grows while it is read is held to the limit too.
        if (content.size() + size > MAX_FILE_BYTES) source.refuse(tooLarge);
        content.append(chunk.data(), size);
    }
    return content;
}

void writeFile(const fs::path& file, std::string_view content, fs::perms permissions) {
    // The next read would refuse it, and the file that it replaces is still good.
    if (content.size() > MAX_FILE_BYTES) {
        throw std::runtime_error(file.string() + ": it would hold " +
                                 std::to_string(content.size()) + " bytes, more than the " +
                                 std::to_string(MAX_FILE_BYTES) + " that are read");
    }
    // A link is written through, not replaced by a file.
    const fs::path target = fs::weakly_canonical(fs::absolute(file));
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;

    std::string draftName;
    const auto draft = openDraft(target, file, draftName);
    try {
        // A rename would get past the protection of a read-only file.
        if (replacing) draft->check(access(target.c_str(), W_OK));
        draft->check(fchmod(draft->number(), replacing ? old.st_mode & ACCESSPERMS
                                                       : static_cast<mode_t>(permissions)));
        while (!content.empty()) {
            content.remove_prefix(
                draft->check(write(draft->number(), content.data(), content.size())));
        }
        draft->check(fsync(draft->number()));
        draft->check(rename(draftName.c_str(), target.c_str()));
    } catch (const std::runtime_error&) {
        unlink(draftName.c_str());
        throw;
    }
    flushFolder(target.parent_path());
}

namespace {

void removeDraftsIn(const fs::path& folder,
                    const std::function<bool(std::string_view name)>& isOwnFile) {
    std::error_code failed;
    for (fs::directory_iterator entry(folder, failed); !failed && entry != fs::directory_iterator();
         entry.increment(failed)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
            isDraftName(entry->path().filename().native(), isOwnFile)) {
            removeDraft(entry->path());
        }
    }
}

}  // namespace

void removeDrafts(const fs::path& folder,
                  const std::function<bool(std::string_view name)>& isOwnFile,
                  const std::function<bool(std::string_view name)>& isWrittenThrough) {
    removeDraftsIn(folder, isOwnFile);
    // A file that is a link is written beside its target, and so are its drafts.
    std::error_code failed;
    for (fs::directory_iterator entry(folder, failed); !failed && entry != fs::directory_iterator();
         entry.increment(failed)) {
        std::error_code unresolved;
        if (!entry->is_symlink(unresolved) ||
            !isWrittenThrough(entry->path().filename().native())) {
            continue;
        }
        const fs::path target = fs::canonical(entry->path(), unresolved);
        if (unresolved) continue;
        removeDraftsIn(target.parent_path(), [&target](std::string_view name) {
            return name == target.filename().native();
        });
    }
}

void removeDrafts(const fs::path& folder,
                  const std::function<bool(std::string_view name)>& isOwnFile) {
    removeDrafts(folder, isOwnFile, isOwnFile);
}

}  // namespace voidhop
