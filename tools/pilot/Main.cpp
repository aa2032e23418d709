// Flies a level's plan through the whole game and tells the level's designer how it went.

#include <cstdio>
#include <iostream>

#include "pilot/RouteMap.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

constexpr const char* USAGE =
    "usage: voidhop-pilot LEVEL [--plan FILE] [--tries N] [--route OUT.png] [--view OUT.png]";

// The default entries are also the list of options that `parseRequest` accepts.
struct Request {
    int level = 0;
    std::map<std::string, std::string> options{
        {"--plan", ""}, {"--tries", "10"}, {"--route", ""}, {"--view", ""}};
};

Request parseRequest(const std::vector<std::string>& words) {
    const std::optional<int> level = words.empty() ? std::nullopt : countingNumber(words[0]);
    // A level and pairs make an odd count: "7 --tries 3" passes, "7 --tries" does not.
    if (words.size() % 2 != 1 || !level) throw std::runtime_error(USAGE);
    Request request{*level};
    for (size_t i = 1; i < words.size(); i += 2) {
        if (!request.options.contains(words[i])) throw std::runtime_error(USAGE);
        request.options[words[i]] = words[i + 1];
    }
    return request;
}

std::string outcome(const Flight& flight) {
    // The pilot also records the end of a leg that was broken off, so the number of ends is that
    // leg's number, counted from 1.
    if (!flight.score) return flight.trouble + " in leg " + std::to_string(flight.legEnds.size());
    return "time " + numberText(roundHalfUp(flight.score->time * 100) / 100) + " award " +
           std::to_string(flight.score->award);
}

void printLegs(const FlightPlan& plan, const Flight& flight) {
    std::printf("leg    at s      x      y  speed   fuel oxygen\n");
    for (size_t leg = 0; leg < flight.legEnds.size(); ++leg) {
        // An end is the length of the track at that moment, so the leg's last frame lies one
        // before it. At 0 no frame had been flown yet, and there is nothing to print.
        if (flight.legEnds[leg] == 0) continue;
        const auto& [position, speed, fuel, oxygen, firing] = flight.track[flight.legEnds[leg] - 1];
        std::printf("%3zu %7.1f %6.0f %6.0f %6.1f %6.1f %6.1f  %s\n", leg + 1,
                    flight.legEnds[leg] / Clock::FRAME_RATE, position.x, position.y, speed, fuel,
                    oxygen, plan.legs[leg].text.c_str());
    }
}

bool report(const Request& request) {
    const auto& options = request.options;
    const FlightPlan plan = options.at("--plan").empty()
                                ? FlightPlan::ofLevel(request.level)
                                : FlightPlan::parse(readFile(options.at("--plan")));
    PlayedGame game({.window = !options.at("--route").empty() || !options.at("--view").empty()});

    const Flight flight = Pilot(game).flyLevel(request.level, plan);
    printLegs(plan, flight);
    std::cout << "plan: " << outcome(flight) << '\n';
    // Slips are tried only on a plan that wins without them.
    for (int seed = 1; flight.score && seed <= parseNumber(options.at("--tries")); ++seed) {
        std::cout << "  with slips: " << outcome(Pilot(game, seed).flyLevel(request.level, plan))
                  << '\n';
    }
    // The home planet is read from the level just flown, before `flyLevel` starts it again.
    std::cout << "just holding home: "
              << outcome(Pilot(game).flyLevel(request.level, justHoldingHome(game))) << '\n';

    game.pressKey(key::BACK);
    game.startLevel(request.level);
    game.step(2);
    // The plain view has to be taken first: the route map is added to the stage and would show in
    // it.
    if (!options.at("--view").empty()) game.screenshot()->savePng(options.at("--view"));
    drawRouteMap(game, flight);
    if (!options.at("--route").empty()) game.screenshot()->savePng(options.at("--route"));
    // The plan's flight without slips decides alone; the other flights are only reported.
    return flight.score.has_value();
}

}  // namespace
}  // namespace voidhop

// Exits with 0 for a plan that wins, 1 for one that does not, and 2 for wrong arguments or any
// other standard exception.
int main(int argc, char** argv) try {
    const voidhop::Sandbox sandbox;
    return voidhop::report(voidhop::parseRequest({argv + 1, argv + argc})) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
