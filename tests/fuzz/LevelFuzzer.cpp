/*
 * Plays each input that parses and validates as a level, for at most 240 steps, and checks after
 * every step that positions and gauges are finite numbers. The game outlives the single input, so
 * the log and the random seed are reset first to keep runs repeatable.
 */
#include "fuzz/Fuzzer.h"
#include "game/model/level/LevelDocument.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "replay/Simulation.h"
#include "support/ferrolis/logger/StringPublisher.h"

namespace voidhop {
namespace {

constexpr int HOLDS = 6;
constexpr int STEPS_PER_HOLD = 40;

void requireFiniteState(Simulation& game) {
    for (const auto& body : game.level().bodies()) {
        require(std::isfinite(body->x) && std::isfinite(body->y) && std::isfinite(body->angle),
                "every body has a place and a heading");
    }
    require(std::isfinite(game.ship().fuel) && std::isfinite(game.ship().oxygenLeft),
            "the gauges show numbers");
}

}  // namespace

void fuzz(const std::string& input) {
    static Simulation game;
    StringPublisher::getInstance().clear();
    seedRandom(1);

    Json data;
    try {
        data = member(parseJson(input), "data");
        validateLevel(data);
    } catch (const std::runtime_error&) {
        return;
    }
    game.start(data);

    // The input's length picks the first target, so that the fuzzer can steer.
    const Bodies bodies = game.level().bodies();
    for (int hold = 0; hold < HOLDS && !game.result(); ++hold) {
        // Every third hold lets go of all targets. With 3 bodies and an input of 7 bytes the holds
        // take bodies 1, 2, none, 1, 2, none. The level must have at least one body, or the
        // remainder is undefined.
        game.hold(hold % 3 == 2 ? nullptr : bodies[(input.size() + hold) % bodies.size()]);
        for (int step = 0; step < STEPS_PER_HOLD; ++step) {
            game.step();
            requireFiniteState(game);
        }
    }
}

}  // namespace voidhop
