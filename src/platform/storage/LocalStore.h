#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Json.h"

namespace voidhop {

/// A named object that outlasts the program: a JSON file in the storage directory.
class LocalStore {
public:
    /// A file that holds no JSON object is renamed aside and the store starts empty. Throws
    /// `std::runtime_error` when the file can be neither read nor moved, so it is never
    /// overwritten. Drafts that a crash left of the file are removed.
    explicit LocalStore(const std::string& name);

    Json& data() { return data_; }

    /// For a file of which the caller could use only a part: the next flush first keeps the
    /// file as it was read under a name of its own, as a damaged file is kept.
    void keepOriginal() { keepOriginal_ = true; }

    /// Throws `std::runtime_error`, and then the file is as it was.
    void flush();

private:
    std::filesystem::path freeNameAside() const;
    bool isOwnFile(std::string_view name) const;

    std::filesystem::path file_;
    Json data_ = Json::object();
    std::string original_;
    bool keepOriginal_ = false;
};

}  // namespace voidhop
