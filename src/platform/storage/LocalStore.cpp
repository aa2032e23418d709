#include "platform/storage/LocalStore.h"

#include "platform/storage/Files.h"

namespace voidhop {

namespace {

Json parseOrNull(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

LocalStore::LocalStore(const std::string& name) : file_(storageDirectory() / (name + ".json")) {
    if (!std::filesystem::exists(file_)) return;
    if (Json stored = parseOrNull(readFile(file_)); stored.is_object()) {
        data_ = std::move(stored);
    } else {
        setDamagedFileAside();
    }
}

void LocalStore::flush() const {
    writeFile(file_, data_.dump());
}

void LocalStore::setDamagedFileAside() const {
    for (int number = 1;; ++number) {
        const std::string aside = file_.string() + ".damaged-" + std::to_string(number);
        if (std::filesystem::exists(aside)) continue;
        std::filesystem::rename(file_, aside);
        return;
    }
}

}  // namespace voidhop
