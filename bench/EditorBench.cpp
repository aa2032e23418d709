// What a frame of the editor costs, through whatever GL the machine has. The goal is 33 ms.

#include <benchmark/benchmark.h>

#include <array>

#include "game/signals/GameEventSignals.h"
#include "game/view/components/SpaceView.h"
#include "harness/Game.h"
#include "platform/core/Json.h"

namespace voidhop {
namespace {

constexpr Point LEVEL_CENTER{2400, 1650};

/// Forty bodies side by side, the largest there are among them, and every fourth on a path.
Json crowdedLevel() {
    constexpr std::array TEMPLATES{
        "asteroid01", "asteroid10", "asteroid_fuel_small", "dustfield1", "blackhole1",
        "asteroid06", "comet1",     "wormhole1",           "asteroid29", "home1"};
    Json bodies{{{"template", "ship"}, {"x", 100}, {"y", 100}}};
    for (int i = 0; i < 40; ++i) {
        const int x = 400 + i % 8 * 550;
        const int y = 400 + i / 8 * 600;
        Json& body = bodies.emplace_back(
            Json{{"template", TEMPLATES[i % TEMPLATES.size()]}, {"x", x}, {"y", y}});
        if (i % 4 != 0) continue;
        body.update({{"path_type", "loop"},
                     {"path_smooth", 1},
                     {"path_speed", 2},
                     {"path_waypoints", {{x, y}, {x + 500, y}, {x + 250, y + 400}}}});
    }
    return {{"border", {{"left", 0}, {"top", 0}, {"width", 4800}, {"height", 3300}}},
            {"bodies", bodies}};
}

void drawFrame(Game& game) {
    game.step();
    game.application().draw();
}

void pan(benchmark::State& state, Game* game) {
    Camera& camera = game->find<SpaceView>().camera;
    camera.setView(LEVEL_CENTER, static_cast<double>(state.range(0)) / 100);
    drawFrame(*game);
    for ([[maybe_unused]] auto _ : state) {
        camera.updateDrag({-7, -3});
        game->get<LevelDraggedSig>().dispatch(camera.getLevelDragVO());
        drawFrame(*game);
    }
}

/// A notch of the wheel in every frame, so that every outline is drawn anew each time.
void zoom(benchmark::State& state, Game* game) {
    game->find<SpaceView>().camera.setView(LEVEL_CENTER, Camera::MAX_ZOOM);
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        game->input().wheel({512, 384}, frame++ % 9 < 4 ? -3 : 3);
        drawFrame(*game);
    }
}

}  // namespace
}  // namespace voidhop

int main(int argc, char** argv) {
    using namespace voidhop;
    benchmark::Initialize(&argc, argv);
    const Sandbox sandbox;
    writeLevel(1, crowdedLevel());
    Game game({.variant = {"desktop", true, editorScreens(1)}, .window = true});
    if (!game.stepUntil([&] { return !game.find<SpaceView>().updatesEnabled(); })) return 1;
    drawFrame(game);

    auto* pans = benchmark::RegisterBenchmark("pan", pan, &game);
    pans->ArgName("zoom")->Arg(20)->Arg(40)->Arg(70)->Arg(100);
    for (auto* each : {pans, benchmark::RegisterBenchmark("zoom", zoom, &game)}) {
        each->Iterations(90)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}
