#pragma once

#include "game/AppMain.h"

/// How every variant of the game starts.
namespace voidhop {

class Application;

/// Puts the game on the application's stage; it then runs as the application is stepped.
AppMain& startGame(Application& application, Variant variant, bool withWindow = true);

/// The whole of a `main`. Arguments of the form `key=value` are the launch parameters.
int runGame(Variant variant, int argc, char** argv);

}  // namespace voidhop
