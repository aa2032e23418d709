/*
 * Stores the input as saved progress, then starts the game and finishes a level twice over. The
 * first start may change whatever the input held, but the second has to leave the store exactly as
 * the first saved it.
 */
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "fuzz/Fuzzer.h"
#include "game/controller/CoreContext.h"
#include "game/model/PlayerModel.h"
#include "platform/storage/Files.h"
#include "support/ferrolis/logger/StringPublisher.h"

namespace voidhop {
namespace {

namespace fs = std::filesystem;

/// Keeps the fuzzer away from anybody's real progress.
struct ScratchStorage {
    // The folder is declared further down but is initialised before this body runs.
    ScratchStorage() { setenv("XDG_DATA_HOME", folder.c_str(), true); }
    ~ScratchStorage() { fs::remove_all(folder); }

    // The process id keeps fuzzers that run side by side apart.
    const fs::path folder =
        fs::absolute(fs::temp_directory_path()) / ("voidhop-fuzz-" + std::to_string(getpid()));
};

/// The store as a start of the game leaves it.
std::string startAndSave(const fs::path& store) {
    UpdatedUserDataSig updated;
    UpdateUserDataSig update;
    PlayerModel player(updated, update);
    player.init();
    player.levelFinished(1, 10, 0);
    // Not an equality, since the input may already hold a better time.
    require(player.getBestTime(1) <= 10, "a finished level is recorded");
    return readFile(store);
}

}  // namespace

void fuzz(const std::string& input) {
    static const ScratchStorage scratch;
    initLogger();
    StringPublisher::getInstance().clear();
    fs::remove_all(scratch.folder);

    const fs::path store = storageDirectory() / "farstray.json";
    // The unnamed stream closes at the end of this statement, so the input is written out before
    // the player loads it.
    std::ofstream(store, std::ios::binary) << input;
    const std::string saved = startAndSave(store);
    require(startAndSave(store) == saved, "what was saved is loaded as it was");
}

}  // namespace voidhop
