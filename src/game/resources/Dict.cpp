/*
 * Holds the texts of the interface in one map, which the static members of `Dict` refer into. The
 * definitions at the end fill it with English while the program starts. `setLang` then writes a
 * language's texts over the entries in place, so each member shows the new text without being
 * touched. The translations come from a table in the asset library, which is parsed once, at the
 * first `setLang`.
 */
#include "game/resources/Dict.h"

#include <map>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/library/AssetLibrary.h"
#include "support/logging/Logger.h"

namespace voidhop {

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;
/// By language code.
using Translations = std::map<std::string_view, Texts>;

// The cell before the key is not used.
constexpr std::size_t KEY_COLUMN = 1;
constexpr std::size_t FIRST_TEXT_COLUMN = 2;

// A static inside a function is built on first use, so the map is ready for the member definitions
// below, whenever they run.
Texts& currentTexts() {
    static Texts texts;
    return texts;
}

// The pieces are views into `text`, which must outlive them. Empty pieces are kept, so that
// columns don't shift: "a||b" gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The `<=` lets a separator at the very end yield a last empty piece. Without a further
    // separator, `end` is the size, and `start` then passes it and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Translations parseTranslations() {
    Logger::info("dict init...");
    Translations translations;
    // A missing table counts as an empty one, and gives no translations.
    const ByteView table = AssetLibrary::file("text/translations.txt").value_or(ByteView());
    for (const std::string_view line : split(asText(table), '\n')) {
        auto cells = split(line, '|');
        // Pads a short row with empty cells, so that the indexing below stays in range, and cuts
        // off surplus columns.
        cells.resize(FIRST_TEXT_COLUMN + Dict::LANGS_SUPPORTED_ASIAN.size());
        const std::string key(cells[KEY_COLUMN]);
        // Drops rows for texts the game doesn't define. It relies on the English entries being in
        // the map already.
        if (!currentTexts().contains(key)) continue;
        std::size_t column = FIRST_TEXT_COLUMN;
        // The text columns must stand in the order of this list. If a key occurs in two rows, the
        // later one wins.
        for (const auto code : Dict::LANGS_SUPPORTED_ASIAN)
            translations[code][key] = cells[column++];
    }
    return translations;
}

}  // namespace

std::string Dict::lang(EN);

void Dict::setLang(std::string_view code) {
    Logger::info("gonna init dict...");
    // The result is kept for good, even an empty one, so the library must have its table before
    // the first call.
    static const Translations translations = parseTranslations();
    lang = code;
    Logger::info("dict inited...");

    const auto column = translations.find(code);
    // `lang` has changed by now, even for a code without a column; the texts then stay as they
    // are.
    if (column == translations.end()) return;
    for (const auto& [key, text] : column->second) {
        // An untranslated cell leaves the text already in force, rather than a blank label.
        if (!text.empty()) currentTexts()[key] = text;
    }
}

void Dict::langTextField(TextField& field, std::string_view text) {
    field.setText(text);
}

// Each member is the entry of its own name, which is how a row of the table reaches it.
#define DEFINE_TEXT(key, english) std::string& Dict::key = currentTexts()[#key] = english

// The references stay valid because a `std::map` never moves its entries. Don't erase one or swap
// in another kind of map without changing the members. The name must match the key in the table
// exactly, or its row is ignored.
DEFINE_TEXT(STR_SPLASH_TAP, "TAP TO PLAY");
DEFINE_TEXT(STR_MAP_NAVIGATION, "NAVIGATION MANAGER");
DEFINE_TEXT(STR_MAP_LEVEL, "LEVEL");
DEFINE_TEXT(STR_MAP_BRIEF, "MISSION BRIEF");
DEFINE_TEXT(STR_MAP_TIME, "BEST TIME");
DEFINE_TEXT(STR_MAP_AWARD, "NEXT AWARD");
DEFINE_TEXT(STR_MAP_ELEMENTS, "SYSTEM ELEMENTS");
DEFINE_TEXT(STR_MAP_ASTEROIDS, "ASTEROIDS");
DEFINE_TEXT(STR_MAP_WORMHOLES, "WORMHOLES");
DEFINE_TEXT(STR_MAP_DUSTFIELDS, "DUSTFIELDS");
DEFINE_TEXT(STR_MAP_OXYGENTANKS, "OXYGEN TANKS");
DEFINE_TEXT(STR_MAP_FUELTANKS, "FUEL TANKS");
DEFINE_TEXT(STR_MAP_BLASTOFF, "BLAST OFF");
DEFINE_TEXT(STR_MAP_BLACKHOLE, "BLACKHOLE");
DEFINE_TEXT(STR_MAP_JUNK, "JUNK");
DEFINE_TEXT(STR_CREDITS, "CREDITS");
DEFINE_TEXT(STR_CREDITS_BY, "VOIDHOP by KORVANE");
DEFINE_TEXT(STR_CREDITS_GAMEDESIGN, "Game Design and Direction");
DEFINE_TEXT(STR_CREDITS_ARTDIRECTION, "Art Direction");
DEFINE_TEXT(STR_CREDITS_LEVELS, "Level Design");
DEFINE_TEXT(STR_CREDITS_ART, "Art");
DEFINE_TEXT(STR_CREDITS_MUSICSFX, "Music and sound");
DEFINE_TEXT(STR_CREDITS_CODE, "Programming");
DEFINE_TEXT(STR_CREDITS_PRODUCER, "Producer");
DEFINE_TEXT(STR_SETTINGS_SFX, "SFX");
DEFINE_TEXT(STR_SETTINGS_MUSIC, "MUSIC");
DEFINE_TEXT(STR_PAUSE_PAUSED, "PAUSED");
DEFINE_TEXT(STR_PAUSE_RESTART, "RESTART");
DEFINE_TEXT(STR_PAUSE_BACKTOMAP, "BACK TO MAP");
DEFINE_TEXT(STR_PAUSE_CHECKPOINT, "CHECKPOINT");
DEFINE_TEXT(STR_RESULT_CHECKPOINTSUSED, "CHECKPOINT USED");
DEFINE_TEXT(STR_RESULT_AWARD, "YOU HAVE WON AN AWARD");
DEFINE_TEXT(STR_RESULT_NEXTAWARD, "NEXT AWARD REQUIREMENTS");
DEFINE_TEXT(STR_RESULT_TIME, "STR_RESULT_TIME");
DEFINE_TEXT(STR_RESULT_HIGH_SCORE, "NEW HIGH SCORE");
DEFINE_TEXT(STR_RESULT_NEXTLEVEL, "NEXT LEVEL");
DEFINE_TEXT(STR_RESULT_RESTART, "RESTART");
DEFINE_TEXT(STR_RESULT_BACKTOMAP, "BACK TO MAP");
DEFINE_TEXT(STR_RESULT_LEVEL, "LEVEL");
DEFINE_TEXT(STR_FAILED, "MISSION FAILED!");
DEFINE_TEXT(STR_FAILED_LOST, "YOU GOT LOST IN SPACE");
DEFINE_TEXT(STR_FAILED_O2, "OUT OF OXYGEN");
DEFINE_TEXT(STR_GUI_START, "START");
DEFINE_TEXT(STR_GUI_MAXSPEED, "MAX SPEED");

}  // namespace voidhop
