/*
 * Turns the text of a flight plan into legs whose conditions can be asked frame by frame. Parsing
 * goes from lines to legs to phrases; a table pairs each phrase's pattern with a function, and the
 * words found are kept beside that function until it is asked. Wrong wording therefore throws
 * while parsing, whereas bodies are looked up only in flight.
 */
#include "pilot/FlightPlan.h"

#include <regex>
#include <sstream>

#include "harness/PlayedGame.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

using Words = std::vector<std::string>;

/// While a tank holds the ship, only its sprite goes round.
Point locateShip(const Situation& now) {
    const BodyShip& ship = now.game.ship();
    if (!now.refuelling) return ship.position();
    return now.game.camera().toLevel(now.game.onScreen(ship.object_id));
}

/// "ship", an `object_id` or "x,y".
Point locate(const Situation& now, const std::string& place) {
    if (place == "ship") return locateShip(now);
    const size_t comma = place.find(',');
    if (comma == place.npos) return now.game.body(place)->position();
    return {parseNumber(place.substr(0, comma)), parseNumber(place.substr(comma + 1))};
}

Point directionOf(const std::string& word) {
    if (word.starts_with("left")) return {-1, 0};
    if (word.starts_with("right")) return {1, 0};
    // Here y grows downwards, so up is -1. A word that passes none of the tests counts as down.
    return {0, word == "above" || word == "up" ? -1.0 : 1.0};
}

bool pointsToward(Point offset, const std::string& direction) {
    // The sign of the dot product decides: an offset of (-3, 5) is "left of", as 3 > 0. With no
    // offset along the axis, neither direction holds.
    return offset.x * directionOf(direction).x + offset.y * directionOf(direction).y > 0;
}

double gauge(const Situation& now, const std::string& name) {
    const BodyShip& ship = now.game.ship();
    return name == "speed" ? ship.velocitySize() : name == "fuel" ? ship.fuel : ship.oxygenLeft;
}

bool orbits(const Situation& now, const std::string& objectId) {
    return now.game.ship().getOrbitalParent() == now.game.body(objectId);
}

// The pattern's groups become `words` in their order, so `w[0]` is the first group; pattern and
// function must change together.
struct Phrase {
    const char* pattern;
    bool (*holds)(const Situation& now, const Words& words);
};

// The first pattern that fits the whole phrase wins. "fuel above 20" also fits the later pattern
// for positions, so the gauges must stay ahead of it.
constexpr Phrase PHRASES[] = {
    {"won", [](const Situation& now, const Words&) { return now.game.won(); }},
    {"captured", [](const Situation& now, const Words&) { return orbits(now, now.held); }},
    {R"(captured by (\S+))",
     [](const Situation& now, const Words& w) { return orbits(now, w[0]); }},
    {R"(clear of (\S+))", [](const Situation& now, const Words& w) { return !orbits(now, w[0]); }},
    {"refuelling", [](const Situation& now, const Words&) { return now.refuelling; }},
    {"refuelled", [](const Situation& now, const Words&) { return now.refuellingEnded; }},
    {"through", [](const Situation& now, const Words&) { return now.cameOutOfWormhole; }},
    {R"(([\d.]+) s)",
     [](const Situation& now, const Words& w) { return now.secondsInLeg >= parseNumber(w[0]); }},
    {R"((speed|fuel|oxygen) (above|below) ([\d.]+))",
     [](const Situation& now, const Words& w) {
         // A gauge right at its limit counts as below: 20 > 20 is false, which equals the answer
         // for "above" only when the word is "below".
         return (gauge(now, w[0]) > parseNumber(w[2])) == (w[1] == "above");
     }},
    {R"((\S+) (within|beyond) ([\d.]+) of (\S+))",
     [](const Situation& now, const Words& w) {
         const double distance = (locate(now, w[0]) - locate(now, w[3])).length();
         return (distance < parseNumber(w[2])) == (w[1] == "within");
     }},
    {R"((\S+) (left of|right of|above|below) (\S+))",
     [](const Situation& now, const Words& w) {
         return pointsToward(locate(now, w[0]) - locate(now, w[2]), w[1]);
     }},
    {R"((\S+) moving (left|right|up|down))",
     [](const Situation& now, const Words& w) {
         return pointsToward(now.game.body(w[0])->pathStepPrevious(), w[1]);
     }},
};

FlightPlan::Condition parseCondition(const std::string& text) {
    for (const Phrase& phrase : PHRASES) {
        std::smatch match;
        if (!std::regex_match(text, match, std::regex(phrase.pattern))) continue;
        // Copies the groups without the whole match in front, since the match points into a text
        // that may be gone when the condition is asked.
        return [holds = phrase.holds, words = Words(match.begin() + 1, match.end())](
                   const Situation& now) { return holds(now, words); };
    }
    throw std::runtime_error("a flight plan cannot wait until \"" + text + '"');
}

FlightPlan::Leg parseLeg(const std::string& text) {
    static const std::regex LEG(R"((?:hold (\S+)|coast) (?:until|for) (.+))");
    static const std::regex AND(" and ");
    std::smatch match;
    if (!std::regex_match(text, match, LEG)) throw std::runtime_error("not a leg: " + text);

    // In "coast for 3 s" the first group takes no part and gives an empty `held`.
    FlightPlan::Leg leg{text, match[1]};
    // The -1 asks for the pieces between the separators, so "captured and fuel above 20" gives two
    // conditions.
    for (std::sregex_token_iterator each(match[2].first, match[2].second, AND, -1), end;
         each != end; ++each) {
        leg.until.push_back(parseCondition(*each));
    }
    return leg;
}

}  // namespace

FlightPlan FlightPlan::parse(const std::string& text) {
    FlightPlan plan;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        // In a line of spaces the search gives `npos`, and adding 1 wraps to 0, so everything
        // goes. Leading spaces stay, and such a line is not a leg.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) plan.legs.push_back(parseLeg(line));
    }
    return plan;
}

FlightPlan FlightPlan::ofLevel(int id) {
    return parse(
        readFile(sourceFolder() / "tests/game/campaign/plans" / (std::to_string(id) + ".txt")));
}

}  // namespace voidhop
