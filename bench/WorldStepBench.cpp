#include <benchmark/benchmark.h>

#include <array>

#include "game/Settings.h"
#include "platform/core/Json.h"
#include "replay/Simulation.h"

namespace voidhop {
namespace {

/// A grid of bodies of every kind, a third of them on curves, and a ship that circles the first.
Json crowdedLevel(int bodyCount) {
    constexpr std::array TEMPLATES{"asteroid01", "asteroid_fuel_small", "dustfield1", "blackhole1",
                                   "comet1",     "wormhole1",           "whitehole1", "home1"};
    constexpr int COLUMNS = 32;
    constexpr int SPACING = 1000;  // pixels

    Json bodies{{{"template", "ship"}, {"x", SPACING - 120}, {"y", SPACING}}};
    for (int i = 0; i < bodyCount - 1; ++i) {
        const int x = (1 + i % COLUMNS) * SPACING;
        const int y = (1 + i / COLUMNS) * SPACING;
        Json& body = bodies.emplace_back(Json{{"template", TEMPLATES[i % TEMPLATES.size()]},
                                              {"object_id", "body-" + std::to_string(i)},
                                              {"x", x},
                                              {"y", y}});
        if (i % 3 != 1) continue;
        body.update({{"path_type", "loop"},
                     {"path_smooth", 1},
                     {"path_speed", 2},
                     {"path_waypoints", {{x, y}, {x + 200, y}, {x + 200, y + 200}, {x, y + 200}}}});
    }
    return {{"map_config",
             {{"border", {{"left", 0}, {"top", 0}, {"width", 1e5}, {"height", 1e5}}},
              {"settings", {{"oxygenTotal", 1e9}, {"fuelBurnRate", 0}}},
              {"bodies", bodies}}}};
}

/// One frame of the world, snapshots included. `real_time_x` is how many times faster than the
/// game it runs; the goal is 300 at 100 bodies, and a cost that grows linearly.
void worldStep(benchmark::State& state) {
    Simulation simulation;
    simulation.start(crowdedLevel(static_cast<int>(state.range(0))));
    simulation.hold(simulation.body("body-0"));
    for ([[maybe_unused]] auto _ : state) simulation.step();

    if (simulation.result()) state.SkipWithError("the level ended, and its steps cost nothing");
    state.counters["real_time_x"] = {1 / Settings::FRIM_TARGET_FPS,
                                     benchmark::Counter::kIsIterationInvariantRate};
    state.SetComplexityN(state.range(0));
}

BENCHMARK(worldStep)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace voidhop
