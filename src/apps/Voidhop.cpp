// The shipped game, with the tablet's level map.

#include "game/Startup.h"

int main(int argc, char** argv) {
    return voidhop::runGame({.platform = "ipad", .allowEditor = false}, argc, argv);
}
