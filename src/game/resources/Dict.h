/*
 * Declares the interface's texts as shared static strings, together with the language codes and
 * the two lists that say which codes can be shown and which the table has columns for. Each text
 * is read directly by its name, and `setLang` changes them all at one point, so whatever is read
 * before that call is still in the earlier language. The class has no instances and the state is
 * global to the program.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/StaticOnly.h"

namespace voidhop {

// Declaring the name is enough here, because `langTextField` takes the field only by reference.
class TextField;

/// Every text of the interface. Each is English until `setLang` replaces it from the translation
/// table, assets/text/translations.txt.
class Dict : StaticOnly {
public:
    // These are views of literals, so they stay valid for the whole run. They must stand before
    // the two arrays, which are built from them.
    static constexpr std::string_view EN = "en", IT = "it", FR = "fr", ES = "es", JA = "ja",
                                      KO = "ko", DE = "de", CS = "cs";
    /// The languages that the game's font can show.
    static constexpr std::array LANGS_SUPPORTED{EN, IT, FR, ES, DE, CS};
    /// The columns of the translation table.
    static constexpr std::array LANGS_SUPPORTED_ASIAN{EN, IT, FR, ES, JA, KO, DE, CS};

    // A plain mutable string: assigning to it runs no other code, so the texts change only through
    // `setLang`.
    static std::string lang;

    /// A text that the table lacks in that language stays as it is.
    static void setLang(std::string_view code);
    static void langTextField(TextField& field, std::string_view text);

    // Each text is a reference, which stays bound to the same string for good; a new language can
    // change only the contents. Code that keeps a reference therefore sees the new text, while
    // code that took a copy keeps the old one.
    static std::string& STR_SPLASH_TAP;
    static std::string& STR_MAP_NAVIGATION;
    static std::string& STR_MAP_LEVEL;
    static std::string& STR_MAP_BRIEF;
    static std::string& STR_MAP_TIME;
    static std::string& STR_MAP_AWARD;
    static std::string& STR_MAP_ELEMENTS;
    static std::string& STR_MAP_ASTEROIDS;
    static std::string& STR_MAP_WORMHOLES;
    static std::string& STR_MAP_DUSTFIELDS;
    static std::string& STR_MAP_OXYGENTANKS;
    static std::string& STR_MAP_FUELTANKS;
    static std::string& STR_MAP_BLASTOFF;
    static std::string& STR_MAP_BLACKHOLE;
    static std::string& STR_MAP_JUNK;
    static std::string& STR_CREDITS;
    static std::string& STR_CREDITS_BY;
    static std::string& STR_CREDITS_GAMEDESIGN;
    static std::string& STR_CREDITS_ARTDIRECTION;
    static std::string& STR_CREDITS_LEVELS;
    static std::string& STR_CREDITS_ART;
    static std::string& STR_CREDITS_MUSICSFX;
    static std::string& STR_CREDITS_CODE;
    static std::string& STR_CREDITS_PRODUCER;
    static std::string& STR_SETTINGS_SFX;
    static std::string& STR_SETTINGS_MUSIC;
    static std::string& STR_PAUSE_PAUSED;
    static std::string& STR_PAUSE_RESTART;
    static std::string& STR_PAUSE_BACKTOMAP;
    static std::string& STR_PAUSE_CHECKPOINT;
    static std::string& STR_RESULT_CHECKPOINTSUSED;
    static std::string& STR_RESULT_AWARD;
    static std::string& STR_RESULT_NEXTAWARD;
    static std::string& STR_RESULT_TIME;
    static std::string& STR_RESULT_HIGH_SCORE;
    static std::string& STR_RESULT_NEXTLEVEL;
    static std::string& STR_RESULT_RESTART;
    static std::string& STR_RESULT_BACKTOMAP;
    static std::string& STR_RESULT_LEVEL;
    static std::string& STR_FAILED;
    static std::string& STR_FAILED_LOST;
    static std::string& STR_FAILED_O2;
    static std::string& STR_GUI_START;
    static std::string& STR_GUI_MAXSPEED;
};

}  // namespace voidhop
