// The level editor: the desktop build, opened on one level.

#include <charconv>
#include <cstdio>

#include "game/Startup.h"

int main(int argc, char** argv) {
    const std::string_view argument = argc == 2 ? argv[1] : "";
    const char* const end = argument.data() + argument.size();
    int level = 0;
    if (std::from_chars(argument.data(), end, level).ptr != end || level < 1) {
        std::fputs("usage: voidhop-editor LEVEL, where LEVEL is the N of levels/N.json\n", stderr);
        return EXIT_FAILURE;
    }
    return voidhop::runGame(
        {.platform = "desktop", .allowEditor = true, .screens = voidhop::editorScreens(level)}, 1,
        argv);
}
