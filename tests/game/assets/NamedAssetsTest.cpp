/*
 * Searches the game's source lines, definitions.json and the level files for asset names and
 * expects the asset classes to find what they name. One test runs a table of regular expressions
 * over the quoted lines, each paired with the check for its kind, and then looks for quoted texts
 * that are assets but were caught by no pattern. The other walks JSON documents recursively for
 * template and skin keys. Both run in a fixture whose Game has already skipped its intro.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/resources/Assets.h"
#include "harness/Game.h"
#include "platform/core/Json.h"
#include "platform/display/Clip.h"
#include "platform/storage/Files.h"

// The names are read from the sources and the levels themselves, so there is no list to keep up.

namespace voidhop {
namespace {

namespace fs = std::filesystem;
using Name = const std::string&;

std::vector<fs::path> filesUnder(const char* folder, std::set<fs::path> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder() / folder)) {
        if (extensions.contains(entry.path().extension())) files.push_back(entry.path());
    }
    return files;
}

/// The lines of the game's code that hold a text, comments aside.
std::vector<std::string> linesWithTexts() {
    std::vector<std::string> lines;
    for (const char* folder : {"src/game", "src/platform/controls"}) {
        for (const fs::path& path : filesUnder(folder, {".cpp", ".h"})) {
            std::istringstream source(readFile(path));
            // Skipping white space before each getline drops indentation and blank lines, so a
            // comment mark or a directive is found at the very start of the line.
            for (std::string line; std::getline(source >> std::ws, line);) {
                // Only whole-line comments and directives, such as includes with their quoted
                // paths, are dropped. A name in a comment behind code is still checked.
                const bool isCode = !line.starts_with("//") && !line.starts_with('#');
                if (isCode && line.find('"') != line.npos) lines.push_back(line);
            }
        }
    }
    return lines;
}

// Collects the first group of each match, so a pattern must put the name in its first capturing
// parentheses and write earlier ones as (?:...).
std::set<std::string> captures(const std::vector<std::string>& lines, const char* pattern) {
    const std::regex regex(pattern);
    std::set<std::string> found;
    for (const std::string& line : lines) {
        // The default constructed end is what a regex iterator equals after its last match. The
        // copy that match++ returns lives until the insert is done, so the group is still valid
        // there.
        for (std::sregex_iterator match(line.begin(), line.end(), regex), end; match != end;) {
            found.insert((*match++)[1]);
        }
    }
    return found;
}

bool isArchiveImage(Name name) {
    return Assets::getBitmapData(name) != nullptr;
}

bool isClip(Name name) {
    return Assets::getClip(name) != nullptr;
}

struct Kind {
    /// How the code writes a name of that kind.
    const char* pattern;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*exists)(Name);
};

// The delimiter re is needed because patterns contain a parenthesis followed by a quote, which
// would end a plain raw string. A name that matches several rows must pass the check of each.
const Kind KINDS[] = {
    {R"re("([^"]*\.png)")re", isArchiveImage},
    {R"re("(\w+\.json)")re", [](Name name) { return Assets::getJSON(name) != nullptr; }},
    {R"re("(snd_\w*|music_ingame\w*)")re",
     [](Name name) { return Assets::getSound(name).has_value(); }},
    {R"re((?:add|make_shared)<(?:Clip|SupplyGauge)>\("(\w+)")re", isClip},
    {R"re((?:Clip|ClipWindow|tutorial1)\("(\w+)")re", isClip},
    {R"re("(level_select_\w+|ray_\w+)")re", isClip},
    {R"re("(\w+Config)")re",
     [](Name name) { return AssetLibrary::file("particles/" + name + ".json").has_value(); }},
    {R"re(font = "([^"]+)")re", [](Name name) { return AssetLibrary::font(name).has_value(); }},
    {R"re(AssetLibrary::image\("([^"]+)"\))re",
     [](Name name) { return AssetLibrary::image(name) != nullptr; }},
    {R"re(AssetLibrary::file\("([^"]+)"\))re",
     [](Name name) { return AssetLibrary::file(name).has_value(); }},
};

struct NamedAssets : testing::Test {
    NamedAssets() { game.skipIntro(); }

    Game game;
};

TEST_F(NamedAssets, AllThatTheCodeNamesExist) {
    const auto lines = linesWithTexts();
    std::set<std::string> checked;
    for (const Kind& kind : KINDS) {
        const auto names = captures(lines, kind.pattern);
        // A pattern that matches nothing would otherwise pass without having checked anything.
        EXPECT_FALSE(names.empty()) << "nothing is written as " << kind.pattern << " any more";
        for (Name name : names) EXPECT_TRUE(kind.exists(name)) << name << " is missing";
        checked.insert(names.begin(), names.end());
    }

    // A new way of asking for assets shows here while they still exist.
    for (Name text : captures(lines, R"re("([\w./ ]+)")re")) {
        // Texts that resolve to no asset are passed over here, so a misspelt name is noticed only
        // if one of the patterns above catches it.
        const bool isAsset = Assets::has(text) || AssetLibrary::font(text);
        EXPECT_TRUE(!isAsset || checked.contains(text)) << "no pattern finds " << text;
    }
}

/// Checks the templates, skins and backgrounds anywhere in a document; returns how many there are.
int checkNamesIn(const Json& value, const Json& templates) {
    // Strings, numbers and other leaves end the recursion. Arrays are walked too, with the index
    // as key.
    if (!value.is_structured()) return 0;
    int count = 0;
    for (const auto& [key, item] : value.items()) {
        count += checkNamesIn(item, templates);
        if (key != "template" && key != "skin" && key != "backgroundSkin") continue;
        ++count;
        const std::string name = item;
        // An empty skin is allowed and still counts, whereas a template must be a key of templates
        // even when its name is empty.
        const bool exists = key == "template"
                                ? templates.contains(name)
                                : name.empty() || isArchiveImage(name) || isClip(name);
        EXPECT_TRUE(exists) << key << " " << name << " is missing";
    }
    return count;
}

TEST_F(NamedAssets, AllThatTheTemplatesAndTheLevelsNameExist) {
    const auto definitions = Assets::getJSON("definitions.json");
    const Json& templates = definitions->at("data").at("templates");
    // A count of 0 would mean that the keys were renamed or moved and that the test had looked at
    // nothing.
    EXPECT_GT(checkNamesIn(*definitions, templates), 0);

    const auto levels = filesUnder("levels", {".json"});
    EXPECT_FALSE(levels.empty());
    for (const fs::path& path : levels) {
        SCOPED_TRACE(path.filename());
        EXPECT_GT(checkNamesIn(parseJson(readFile(path)), templates), 0);
    }
}

}  // namespace
}  // namespace voidhop
