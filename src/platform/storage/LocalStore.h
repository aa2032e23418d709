#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace voidhop {

/// A named object that outlasts the program: a JSON file in the storage directory. Several running
/// copies of the program may share it: each holds a lock on the store while it reads, cleans up or
/// saves it, and merges what another copy saved meanwhile before it saves.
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
    /// overwritten. Drafts that a crash left of the file are removed.
    explicit LocalStore(const std::string& name);

    Json& data() { return data_; }

    /// For a file of which the caller could use only a part: the next flush first keeps the
    /// file as it is under a name of its own, as a damaged file is kept.
    void keepOriginal() { keepOriginal_ = true; }

    /// What was set aside, and why, since the last call: for the log.
    std::vector<std::string> takeProblems();

    /// Throws `std::runtime_error`, and then the file is as it was. What another copy saved since
    /// this one last read or wrote the file goes through `merge` first, and without one it is
    /// replaced. The part that `merge` could not use is kept under a name of its own. Data too
    /// large to be read again is not written: `TooLarge`.
    void flush(const Merge& merge = {});

private:
    /// The object in the file, or null when there is none; a file that holds no JSON object is
    /// renamed aside. `partial` when a repeated key hid a value. Only under the lock.
    Json read(std::string& text, bool& partial);
    std::filesystem::path freeNameAside() const;
    bool isOwnFile(std::string_view name) const;

    std::filesystem::path file_;
    Json data_ = Json::object();
    bool keepOriginal_ = false;
    std::vector<std::string> problems_;
    /// The file as this copy last read or wrote it.
    std::string lastSeenText_;
    Json lastSeen_;
};

}  // namespace voidhop
