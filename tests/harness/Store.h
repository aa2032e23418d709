#pragma once

#include "platform/core/Json.h"
#include "platform/storage/Files.h"

/// The file that holds the player's progress and sound switches.
namespace voidhop {

inline std::filesystem::path storeFile() {
    return storageDirectory() / "farstray.json";
}

inline Json readStore() {
    return parseJson(readFile(storeFile()));
}

/// For before the game starts: `storeProgress(R"({"1": [12.5, 0, 3], "2": []})")`.
inline void storeProgress(const std::string& finishedLevels) {
    writeFile(storeFile(), R"({"finishedLevels": )" + finishedLevels + "}");
}

}  // namespace voidhop
