/*
 * Takes the program from its arguments to a running game and turns an escaped exception into an
 * exit status. Launch parameters are stored first, then the assets are installed, and adding the
 * root to the stage starts the game before the main loop is entered.
 */
#include "game/Startup.h"

#include <cstdio>

#include "game/Settings.h"
#include "game/resources/BuiltInResources.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"

namespace voidhop {

namespace {

void readLaunchParameters(std::span<char*> arguments) {
    for (const std::string argument : arguments) {
        // "a=b=c" gives the key "a" and the value "b=c"; a bare "a" is stored with an empty value.
        // A repeated key keeps its last value.
        const std::size_t equals = argument.find('=');
        Device::current().launchParameters[argument.substr(0, equals)] =
            equals == std::string::npos ? "" : argument.substr(equals + 1);
    }
}

void runUntilClosed(Application& application, AppMain& game) {
    while (true) {
        try {
            return application.run();
        } catch (const std::exception&) {
            // With a listener the error is reported and the loop enters run again; without one it
            // goes on to runGame, which prints it.
            if (game.uncaughtError.listenerCount() == 0) throw;
            game.uncaughtError.dispatch(std::current_exception());
        }
    }
}

}  // namespace

AppMain& startGame(Application& application, Variant variant, bool withWindow) {
    // This precedes the window, whose icon comes from the library.
    AssetLibrary::install(builtInResources());
    if (withWindow) {
        application.openWindow(std::string(Settings::APPNAME), AssetLibrary::image("icon"));
    }
    return *application.stage().add<AppMain>(std::move(variant));
}

int runGame(Variant variant, int argc, char** argv) {
    try {
        // AppViewMediator dispatches these parameters while startGame is running, so they must be
        // in place before it.
        if (argc > 1) readLaunchParameters({argv + 1, argv + argc});
        Application application;
        runUntilClosed(application, startGame(application, std::move(variant)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", Settings::APPNAME.data(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace voidhop
