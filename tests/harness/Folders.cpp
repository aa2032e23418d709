/*
 * Gives the tests one temporary folder and an environment in which the game needs neither a screen
 * nor the user's own data.
 */
#include "harness/Folders.h"

#include <cstdlib>

namespace voidhop {

std::filesystem::path sourceFolder() {
    return VOIDHOP_SOURCE_DIR;
}

std::filesystem::path scratchFolder() {
    // Made on the first call and then shared by the whole process. `mkdtemp` replaces the X's in
    // place, so `pattern` ends up as the real path.
    static const std::filesystem::path folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "voidhop-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        return pattern;
    }();
    return folder;
}

Sandbox::Sandbox() {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("XDG_DATA_HOME", scratchFolder().c_str(), true);
    setenv("LANG", "C", true);
    // These would take precedence over LANG.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
}

}  // namespace voidhop
