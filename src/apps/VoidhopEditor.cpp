// The level editor: the desktop build, opened on one level.

#include <cstdio>

#include "game/Startup.h"
#include "platform/core/Numbers.h"

int main(int argc, char** argv) {
    // Anything but exactly one argument, or one that countingNumber gives no number for, leads to
    // the usage line.
    const std::optional<int> level = argc == 2 ? voidhop::countingNumber(argv[1]) : std::nullopt;
    if (!level) {
        std::fputs("usage: voidhop-editor LEVEL, where LEVEL is the N of levels/N.json\n", stderr);
        return EXIT_FAILURE;
    }
    // With a count of 1, runGame reads no launch parameters, so the level number does not become
    // one.
    return voidhop::runGame(
        {.platform = "desktop", .allowEditor = true, .screens = voidhop::editorScreens(*level)}, 1,
        argv);
}
