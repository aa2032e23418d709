#include "platform/storage/LocalStore.h"

#include "platform/storage/Files.h"

#include <algorithm>

namespace voidhop {

namespace {

constexpr std::string_view ASIDE_ENDING = ".damaged-";

Json parseOrNull(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

LocalStore::LocalStore(const std::string& name) : file_(storageDirectory() / (name + ".json")) {
    removeDrafts(file_.parent_path(), [this](std::string_view name) { return isOwnFile(name); });
    if (!std::filesystem::exists(file_)) return;
    original_ = readFile(file_);
    if (Json stored = parseOrNull(original_); stored.is_object()) {
        data_ = std::move(stored);
    } else {
        std::filesystem::rename(file_, freeNameAside());
        original_.clear();
    }
}

void LocalStore::flush() {
    if (keepOriginal_ && !original_.empty()) writeFile(freeNameAside(), original_);
    keepOriginal_ = false;
    original_.clear();
    writeFile(file_, data_.dump());
}

std::filesystem::path LocalStore::freeNameAside() const {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = file_;
        aside += std::string(ASIDE_ENDING) + std::to_string(number);
        if (!std::filesystem::exists(aside)) return aside;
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
