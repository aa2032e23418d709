/// voidhop-replay LEVEL.json FLIGHT.json: flies a level without a screen.
///
/// A flight is {"factor": 1, "steps": 900, "touches": [[0, "asteroid-5"], [120, null]]}; a touch
/// holds that body, or lets go, before the step of that number. The output is one line of JSON for
/// each step and one for the end.

#include <iostream>
#include <map>

#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "replay/Simulation.h"
#include "support/ferrolis/logger/StringPublisher.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

// Can only be filled in once the level has started, because the touches hold the level's own
// bodies and not their ids.
struct Flight {
    double factor = 1;
    int steps = 0;
    /// By step; those of one step in the order they were written.
    std::multimap<int, std::shared_ptr<Body>> touches;
};

// Turns anything that is not a number into -1, so one check refuses wrong types, negatives and
// fractions: 2.5 can never equal its whole-number form. `what` names the value in the error.
int stepNumber(const Json& value, const std::string& what) {
    const double number = value.is_number() ? toNumber(value) : -1;
    if (number < 0 || number != toInt(number)) {
        throw std::runtime_error(what + " is not a whole number of 0 or more");
    }
    return toInt(number);
}

Flight readFlight(const Json& document, Simulation& simulation) {
    Flight flight{.steps = stepNumber(member(document, "steps"), "steps")};
    if (const Json& factor = member(document, "factor"); !factor.is_null()) {
        flight.factor = factor.is_number() ? toNumber(factor) : -1;
        if (flight.factor < 0) throw std::runtime_error("factor is not a number of 0 or more");
    }
    const Json& touches = member(document, "touches");
    // Null is accepted as well as a list: the loop below then runs zero times and the ship flies
    // untouched.
    if (!touches.is_array() && !touches.is_null()) throw std::runtime_error("touches is no list");
    for (const Json& touch : touches) {
        if (!touch.is_array() || touch.size() != 2) {
            throw std::runtime_error("a touch is not [step, object_id]");
        }
        // The multimap sorts by step and puts equal keys after those already there, so the file
        // may list steps in any order. A null id becomes a null body, which lets go; an id the
        // level lacks throws here, before the flight begins.
        flight.touches.emplace(stepNumber(touch[0], "the step of a touch"),
                               touch[1].is_null() ? nullptr : simulation.body(toText(touch[1])));
    }
    return flight;
}

void printState(const BodyShip& ship) {
    const nlohmann::ordered_json state{{"x", ship.x},
                                       {"y", ship.y},
                                       {"speed", ship.velocitySize()},
                                       {"fuel", ship.fuel},
                                       {"oxygen", ship.oxygenLeft}};
    std::cout << state << '\n';
}

// Without a result the steps ran out first, so the end is "running". A failure prints its failType
// alone; only a completed level has a time and an award.
void printEnd(const std::optional<ScoreVO>& result) {
    nlohmann::ordered_json end{{"end", result ? result->failType : "running"}};
    if (result && result->failType == ScoreVO::FAIL_NONE) {
        end = {{"end", "completed"}, {"time", result->time}, {"award", result->award}};
    }
    std::cout << end << '\n';
}

// One forward pass over the touches is enough, since they are sorted and no step is skipped. With
// touches at 0 and 50, the first body is held for steps 0 to 49. With 900 steps the last is 899,
// so a touch at 900 is never applied. The step that ends the level still prints its state, because
// the result is checked before the next one.
void fly(Simulation& simulation, const Flight& flight) {
    auto touch = flight.touches.begin();
    for (int step = 0; step < flight.steps && !simulation.result(); ++step) {
        for (; touch != flight.touches.end() && touch->first == step; ++touch) {
            simulation.hold(touch->second);
        }
        simulation.step(flight.factor);
        printState(simulation.ship());
    }
    printEnd(simulation.result());
}

/// Hands the file's JSON to `use`, and names the file in whatever goes wrong with it.
auto withDocument(const std::string& file, auto use) {
    const std::string text = readFile(file);
    try {
        // Called inside the try so that errors from `use` also gain the file name, not just parse
        // errors.
        return use(parseJson(text));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

void replay(const std::string& levelFile, const std::string& flightFile) {
    Logger::setLogLevel(Logger::WARN);
    Simulation simulation;
    withDocument(levelFile, [&](const Json& level) { simulation.start(member(level, "data")); });
    // Goes to std::cerr to keep std::cout to the JSON lines.
    std::cerr << StringPublisher::getInstance().dump();
    // The whole flight is read before the first step, so a bad flight file prints no states.
    fly(simulation, withDocument(flightFile, [&](const Json& flight) {
            return readFlight(flight, simulation);
        }));
    // A failed write leaves the stream in error, so this one check covers every line printed
    // before it.
    if (!std::cout.flush()) throw std::runtime_error("the output could not be written");
}

}  // namespace
}  // namespace voidhop

// Exits with 0 whenever the replay runs through, even if the ship fails or is still flying; 1
// means bad usage or an error.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: voidhop-replay LEVEL.json FLIGHT.json\n"
                     "A flight that wins levels/2.json: {\"steps\": 900, \"touches\": "
                     "[[0, \"asteroid-5\"], [50, null], [60, \"home-291\"]]}\n";
        return 1;
    }
    try {
        voidhop::replay(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "voidhop-replay: " << error.what() << '\n';
        return 1;
    }
}
