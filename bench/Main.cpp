// Measures the game's speed and memory, each beside the floor's and the goal.
// Usage: voidhop-bench [INSTALLED_FOLDER]

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

#include "Figures.h"
#include "Probes.h"
#include "game/model/ConfigModel.h"
#include "harness/Folders.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

using Figures = std::map<std::string, double>;

constexpr int STARTS = 9;
constexpr double NO_FLOOR = NOT_A_NUMBER;

/// Runs a program that lies beside this one. Moments are counted from its start.
Figures measure(const std::string& program, const std::string& arguments) {
    setenv("VOIDHOP_PROBE", (applicationDirectory() / program).c_str(), true);
    const double start = wallClockMs();
    FILE* output = popen(("exec \"$VOIDHOP_PROBE\" " + arguments).c_str(), "r");
    Figures figures;
    char name[64];
    for (double value; output && std::fscanf(output, "%63s %lf", name, &value) == 2;) {
        figures[name] = std::string_view(name).ends_with("At") ? value - start : value;
    }
    if (!output || pclose(output) != 0)
        throw std::runtime_error(program + " " + arguments + " failed");
    return figures;
}

Figures measureFloor(int samples, int frames) {
    return measure("voidhop-bench-floor", std::to_string(samples) + " " + std::to_string(frames));
}

Figures probe(const std::string& name) {
    return measure("voidhop-bench", "--probe " + name);
}

void row(const std::string& what, const char* unit, double game, double floor, double goal) {
    std::printf("%-48s %-4s %8.2f ", what.c_str(), unit, game);
    std::isnan(floor) ? std::printf("%8s", "") : std::printf("%8.2f", floor);
    std::printf(" %8.2f  %s\n", goal, game <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

void reportStart() {
    std::vector<double> floors, firstFrames, titles;
    for (int i = 0; i < STARTS; ++i) {
        floors.push_back(measureFloor(0, 1).at("firstFrameAt"));
        const Figures start = probe("start");
        firstFrames.push_back(start.at("firstFrameAt"));
        titles.push_back(start.at("titleReadyAt"));
    }
    const double floor = percentile(floors, 50);
    row("start to first frame", "ms", percentile(firstFrames, 50), floor, 1.5 * floor);
    row("start until a tap can leave the title", "ms", percentile(titles, 50), floor, 3 * floor);
}

void reportPlay() {
    const Figures frames = probe("frames");
    const Figures floor = measureFloor(toInt(ConfigModel::GPU_AA), 600);
    row("median frame, worst: level " + numberText(frames.at("level")) + " at zoom " +
            numberText(frames.at("zoom")),
        "ms", frames.at("median"), floor.at("median"), 2.5 * floor.at("median"));
    row("  99 in 100 frames", "ms", frames.at("slowest1Percent"), NO_FLOOR, 33);
    row("  the game's own work, GL aside", "ms", frames.at("own"), NO_FLOOR, 1);
    row("most draw calls in any level", "", frames.at("drawCalls"), NO_FLOOR, 100);

    const Figures campaign = probe("campaign");
    row("launch to START, worst: level " + numberText(campaign.at("level")), "ms",
        campaign.at("launch"), NO_FLOOR, 300);
    row("peak memory over the campaign", "MiB", campaign.at("peakMemory"), floor.at("peakMemory"),
        floor.at("peakMemory") + 70);
}

void reportEditor() {
    const Figures editor = probe("editor");
    row("99 in 100 frames, editing level " + numberText(editor.at("level")), "ms",
        editor.at("slowest1Percent"), NO_FLOOR, 33);
}

void reportSize(const std::filesystem::path& installed) {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installed)) {
        if (entry.is_regular_file() && !entry.is_symlink()) bytes += entry.file_size();
    }
    row("installed size", "MiB", bytes / (1 << 20), NO_FLOOR, 25);
}

}  // namespace
}  // namespace voidhop

int main(int argc, char** argv) try {
    using namespace voidhop;
    const Sandbox sandbox;
    if (std::getenv("DISPLAY")) unsetenv("SDL_VIDEODRIVER");
    if (argc == 3 && argv[1] == std::string_view("--probe")) return runProbe(argv[2]), 0;

    std::printf("%-53s %8s %8s %8s\n", "", "game", "floor", "goal");
    reportStart();
    reportPlay();
    reportEditor();
    if (argc > 1) reportSize(argv[1]);
    std::puts("");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
