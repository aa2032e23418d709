#include <gmock/gmock.h>

#include <cstdlib>

#include "harness/Folders.h"

namespace voidhop {

std::filesystem::path sourceFolder() {
    return VOIDHOP_SOURCE_DIR;
}

std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "voidhop-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        return pattern;
    }();
    return folder;
}

}  // namespace voidhop

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // The real platform, but with no display, no sound card and nobody's saved progress.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("XDG_DATA_HOME", voidhop::scratchFolder().c_str(), true);
    setenv("LANG", "C", true);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);

    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(voidhop::scratchFolder(), ignored);
    return result;
}
