#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace voidhop {

/// A named object that outlasts the program: a JSON file in the storage directory. Several running
/// copies of the program may share it: each holds a lock on the store while it cleans up or saves
/// it, and merges what another copy saved meanwhile before it saves. No copy ever waits for the
/// lock during play, since another may be stopped while it holds it: one that cannot have it saves
/// beside the store instead, so that a copy that goes on after being stopped anywhere can never
/// put an older save over a newer one. Where the file system gives no locks, the store is read and
/// saved as well, only without keeping copies apart.
class LocalStore {
public:
    /// Given the data to be saved, the data that another copy saved since this one last read or
    /// wrote the file, and the data as it was then. Puts what it keeps of the other copy's into the
    /// first; false when it could not use all of it.
    using Merge = std::function<bool(Json& data, const Json& onDisk, const Json& lastSeen)>;

    /// What `flush` throws for data that would make a file too large to be read again.
    struct TooLarge : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// A file that holds no JSON object, or more than a file may hold, is renamed aside and the
    /// store starts empty; one that names a key twice is kept aside as it was at the first flush.
    /// Throws `std::runtime_error` when the file can be neither read nor moved, so it is never
    /// overwritten. Drafts that a crash left of the file are removed. Each save is a whole file
    /// put in place at once, so the file is read even while another copy holds the lock; what
    /// needs the lock then waits for the first flush that gets it.
    explicit LocalStore(const std::string& name);

    Json& data() { return data_; }

    /// For a file of which the caller could use only a part: the next flush first keeps the
    /// file as it is under a name of its own, as a damaged file is kept, and tells why.
    void keepOriginal(std::string reason = "not all of it could be read") {
        keepOriginal_ = std::move(reason);
    }

    /// What was set aside, and why, since the last call: for the log.
    std::vector<std::string> takeProblems();
    /// What else the log should tell, such as that copies of the game are not kept apart here.
    std::vector<std::string> takeNotices();

    /// Throws `std::runtime_error`, and then the file is as it was. What another copy saved since
    /// this one last read or wrote the file goes through `merge` first, and without one it is
    /// replaced. The part that `merge` could not use is kept under a name of its own. Data too
    /// large to be read again is not written: `TooLarge`.
    ///
    /// Where there are locks, only the copy that holds the lock writes the file. While another
    /// copy holds it, a flush is false: it takes in what is in the file and in the saves that
    /// copies made without the lock, so that the data shows all that is saved, and puts what this
    /// copy adds beside the file at once, as a save of its own that the next flush to hold the
    /// lock, of whichever copy, takes in. The caller tries again later.
    [[nodiscard]] bool flush(const Merge& merge = {});

    /// For the last save of a run: waits at most `longest` for another copy to let go of the lock,
    /// and then leaves its save beside the file, as `flush` does. Throws as `flush` does, and also
    /// when not even that save could be written.
    void flushAtQuit(std::chrono::milliseconds longest, const Merge& merge = {});

    /// Whether a flush could get the lock now. Costs only a few system calls.
    bool lockIsFree() const;

private:
    class Lock;
    /// Which file was looked at, so that only that one is ever removed.
    struct Identity {
        std::uint64_t device = 0, inode = 0;
        bool operator==(const Identity&) const = default;
    };
    /// A save made without the lock that is in the data but not yet in the file.
    struct TakenIn {
        Identity identity;
        /// Why it is to be kept aside, or nothing.
        std::string problem;
    };

    static std::optional<Identity> identityOf(const std::filesystem::path& file);
    /// Throws `TooLarge` for data that the next start would refuse, and with it all that is saved.
    std::string dumpToSave() const;
    /// Under the lock, or where there are none.
    void save(const Lock& lock, const Merge& merge);
    /// While another copy holds the lock.
    void saveBeside(const Merge& merge);
    void noteLock(const Lock& lock);
    /// The object in the file, or null when there is none, or when the file holds just what this
    /// copy last read or wrote. Only with `setAside`, under the lock, is a file that holds no JSON
    /// object renamed aside; without, it reads as none. `partial` when a repeated key hid a value.
    Json read(std::string& text, bool& partial, bool setAside);
    /// Merges the saves that copies made without the lock, each once, into the data. Only with
    /// `toSettle`, under the lock, are they noted to be removed once the data is saved.
    void takeInUnlockedSaves(const Merge& merge, bool toSettle);
    /// Once the data is saved: removes the saves taken in, or keeps them aside where not all of one
    /// could be used, or where `keepAside`. One that is no longer the file that was read stays.
    void settleUnlockedSaves(bool keepAside);
    /// What files of the store's that are not the store itself are made with: a copy of the
    /// player's progress is no more for others to read than the store.
    std::filesystem::perms permissions() const;
    std::filesystem::path freeNameAside() const;
    std::filesystem::path freeNameUnlocked() const;
    bool isUnlockedSave(std::string_view name) const;
    bool isOwnFile(std::string_view name) const;
    void removeOwnDrafts();

    std::filesystem::path file_;
    Json data_ = Json::object();
    /// Why the file is to be kept as it is at the next flush; empty when it isn't.
    std::string keepOriginal_;
    bool draftsRemoved_ = false;
    bool toldOfNoLock_ = false;
    std::vector<std::string> problems_, notices_;
    /// The file as this copy last read or wrote it.
    std::string lastSeenText_;
    Json lastSeen_;
    /// The data as it was when all of it was last known to be saved, in the file or beside it.
    std::string savedText_;
    /// This copy's last save beside the file, which its next one makes needless.
    std::optional<std::pair<std::filesystem::path, Identity>> ownUnlocked_;
    std::map<std::filesystem::path, TakenIn> takenIn_;
};

}  // namespace voidhop
