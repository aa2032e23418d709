// The same game with the star map and a full-screen switch.

#include "game/Startup.h"

int main(int argc, char** argv) {
    return voidhop::runGame({.platform = "desktop", .allowEditor = false}, argc, argv);
}
