#pragma once

#include <string_view>

namespace voidhop {

/// The build switches that all variants of the game share.
struct Settings {
    static constexpr std::string_view APPNAME = "Voidhop";
    /// Off, `EnterFrameSig` carries 1 however long the frame took.
    static constexpr bool DO_USE_FRIM = true;
    /// The time base of the whole game: a step of factor f lasts f / `FRIM_TARGET_FPS` seconds.
    static constexpr double FRIM_TARGET_FPS = 30;
    static constexpr bool DO_USE_DEBUG_VIEW = true;
    /// On, the display-list scene has a button that advertises the game's store page.
    static constexpr bool DO_SHOW_APP_STORE_BUTTON = false;
    /// On, an exception that escapes a frame becomes `FatalErrorSig` and the game runs on.
    static constexpr bool DO_USE_GLOBAL_ERROR_HANDLING = false;
};

}  // namespace voidhop
