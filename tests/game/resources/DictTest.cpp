/*
 * Loads a small table of texts as an asset and checks, one language after another, which text each
 * string then holds.
 */
#include <gmock/gmock.h>

#include "game/controller/CoreContext.h"
#include "game/resources/Dict.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {
namespace {

TEST(Dict, LaysEachColumnOverTheTextsSoFar) {
    static const Resource table[] = {
        {"text/translations.txt", asBytes("||English|Italian|French\n"
                                          "Section||no|no|no\n"
                                          "1|STR_GUI_START|GO|overridden|x\n"
                                          "2|STR_GUI_START|GO|VIA|DÉPART|||||START!\n"
                                          "|STR_FAILED||FALLITA\n"
                                          "3|STR_UNKNOWN|a|b|c")}};
    AssetLibrary::install(table);
    initLogger();

    // The steps build on each other, so their order counts. An empty cell leaves the text as it
    // was: French has none for STR_FAILED, which keeps the Italian FALLITA. Of the two
    // STR_GUI_START rows the later one wins.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"en", "GO", "MISSION FAILED!"}, {"it", "VIA", "FALLITA"},    {"fr", "DÉPART", "FALLITA"},
        {"pt", "DÉPART", "FALLITA"},     {"cs", "START!", "FALLITA"},
    };
    for (const auto& [code, start, failed] : steps) {
        Dict::setLang(code);
        EXPECT_EQ(Dict::lang, code);
        EXPECT_EQ(Dict::STR_GUI_START, start) << code;
        EXPECT_EQ(Dict::STR_FAILED, failed) << code;
    }
}

}  // namespace
}  // namespace voidhop
