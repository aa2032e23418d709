/*
 * Keeps the levels that the game reads in a folder inside the scratch folder. Both installing and
 * writing go through `ownLevels`, which creates the folder when needed, so a test can write a
 * level before the game starts, and installing then leaves that file alone.
 */
#include "harness/Levels.h"

#include <algorithm>

#include "harness/Folders.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"

namespace voidhop {

namespace fs = std::filesystem;

namespace {

fs::path ownLevels() {
    const fs::path folder = scratchFolder() / "installed" / "levels";
    fs::create_directories(folder);
    // The application directory is the parent, since levels are looked up in its "levels" folder.
    setApplicationDirectory(folder.parent_path());
    return folder;
}

}  // namespace

std::vector<int> shippedLevels() {
    std::vector<int> ids;
    for (const auto& file : fs::directory_iterator(sourceFolder() / "levels")) {
        // A file name that does not start with a number makes `stoi` throw.
        if (file.path().extension() == ".json") ids.push_back(std::stoi(file.path().stem()));
    }
    // Directory order is unspecified. Sorting numbers puts 2 before 10, which sorting names would
    // not.
    std::ranges::sort(ids);
    return ids;
}

void installLevels(const fs::path& folder) {
    const fs::path own = ownLevels();
    if (fs::exists(folder)) {
        fs::copy(folder, own, fs::copy_options::recursive | fs::copy_options::skip_existing);
    }
}

fs::path levelFile(int id) {
    return ownLevels() / (std::to_string(id) + ".json");
}

void writeLevel(int id, const Json& mapConfig) {
    const Json document{{"status", 200}, {"data", {{"id", id}, {"map_config", mapConfig}}}};
    writeFile(levelFile(id), document.dump());
}

Json simpleLevel() {
    return parseJson(R"({
        "border": {"left": 0, "top": 0, "width": 1400, "height": 1050},
        "settings": {"cameraX": 700, "cameraY": 525},
        "bodies": [
            {"template": "home1", "object_id": "home-1", "x": 980, "y": 480},
            {"template": "ship", "object_id": "ship-1", "x": 360, "y": 600}
        ]
    })");
}

}  // namespace voidhop
