// What each shipped level costs on screen, through whatever GL the machine has.

#include <benchmark/benchmark.h>

#include "harness/PlayedGame.h"

namespace voidhop {
namespace {

int levelOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void drawFrame(PlayedGame& game) {
    game.step();
    game.application().draw();
}

void backToMap(PlayedGame& game) {
    game.pressKey(key::BACK);
    drawFrame(game);
}

/// From the map to the level's first picture; the goal is 300 ms.
void launch(benchmark::State& state, PlayedGame* game) {
    for ([[maybe_unused]] auto _ : state) {
        game->launchLevel(levelOf(state));
        game->application().draw();
        state.PauseTiming();
        backToMap(*game);
        state.ResumeTiming();
    }
}

/// One frame of play in the middle of the level; the goals are 33 ms and 100 draw calls.
void frame(benchmark::State& state, PlayedGame* game) {
    game->startLevel(levelOf(state));
    Camera& camera = game->camera();
    camera.setView(camera.border.center(), static_cast<double>(state.range(1)) / 100);
    drawFrame(*game);

    for ([[maybe_unused]] auto _ : state) drawFrame(*game);
    state.counters["draw_calls"] = game->application().drawCalls();
    backToMap(*game);
}

void addBenchmarks(PlayedGame& game) {
    auto* launches = benchmark::RegisterBenchmark("launch", launch, &game);
    auto* frames = benchmark::RegisterBenchmark("frame", frame, &game);
    launches->ArgNames({"level"})->Iterations(3)->Unit(benchmark::kMillisecond);
    frames->ArgNames({"level", "zoom"})->Iterations(30)->Unit(benchmark::kMillisecond);
    for (int level = 1; std::filesystem::exists(levelFile(level)); ++level) {
        launches->Arg(level);
        for (const int zoomPercent : {20, 50, 100}) frames->Args({level, zoomPercent});
    }
}

}  // namespace
}  // namespace voidhop

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const voidhop::Sandbox sandbox;
    voidhop::PlayedGame game({.window = true});
    game.skipIntro();
    voidhop::addBenchmarks(game);
    benchmark::RunSpecifiedBenchmarks();
}
