// Measures the game's speed and memory, each beside the floor's and the goal.
// Usage: voidhop-bench [INSTALLED_FOLDER]
//
// The machine may be shared, and its load changes from one minute to the next. So the game and the
// floor are measured in turns, and each figure beside the floor is the median of the pairs' ratios.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "Figures.h"
#include "Probes.h"
#include "Running.h"
#include "harness/Folders.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Files.h"

namespace voidhop {
namespace {

using Figures = std::map<std::string, double>;

constexpr int PAIRS = 5;
constexpr int START_PAIRS = 9;
constexpr int FLOOR_FRAMES = 600;
constexpr const char* PROFILES[] = {"desktop", "ipad1", "kindle"};

/// Runs a program that lies beside this one. Moments are counted from its start.
Figures measure(const std::string& program, const std::vector<std::string>& arguments) {
    const double start = wallClockMs();
    const std::optional<std::string> output = runToEnd(applicationDirectory() / program, arguments);
    if (!output) {
        std::string command = program;
        for (const std::string& argument : arguments) command += " " + argument;
        throw std::runtime_error(command + " failed");
    }
    Figures figures;
    char name[64];
    double value;
    int length = 0;
    for (const char* at = output->c_str();
         std::sscanf(at, "%63s %lf%n", name, &value, &length) == 2; at += length) {
        figures[name] = std::string_view(name).ends_with("At") ? value - start : value;
    }
    return figures;
}

Figures measureFloor(int samples, int frames) {
    return measure("voidhop-bench-floor", {std::to_string(samples), std::to_string(frames)});
}

Figures probe(const std::string& name, const std::string& argument = {}) {
    std::vector<std::string> arguments{"--probe", name};
    if (!argument.empty()) arguments.push_back(argument);
    return measure("voidhop-bench", arguments);
}

/// What is measured next, on standard error, so that standard output keeps to the table. A long
/// probe then tells how far it has come itself.
void say(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
}

/// One figure over all pairs.
struct Series {
    std::vector<double> game, floor;

    void add(double gameValue, double floorValue = NOT_A_NUMBER) {
        game.push_back(gameValue);
        floor.push_back(floorValue);
    }
    double median() const { return percentile(game, 50); }
    double floorMedian() const { return percentile(floor, 50); }
    bool hasFloor() const { return !std::isnan(floor.front()); }
    double ratio() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < game.size(); ++i) ratios.push_back(game[i] / floor[i]);
        return percentile(ratios, 50);
    }
    double above() const {
        std::vector<double> differences;
        for (std::size_t i = 0; i < game.size(); ++i) differences.push_back(game[i] - floor[i]);
        return percentile(differences, 50);
    }
};

/// Over the last minute: how many processes wanted the machine's cores.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string average;
    file >> average;
    return average;
}

void header() {
    std::printf("load average %s, on %u cores\n", loadAverage().c_str(),
                std::thread::hardware_concurrency());
    std::printf("%-50s %-4s %8s %8s %7s  %s\n", "", "", "game", "floor", "ratio", "goal");
}

void row(const std::string& what, const char* unit, const Series& series, const std::string& goal,
         bool met) {
    std::printf("%-50s %-4s %8.2f ", what.c_str(), unit, series.median());
    if (series.hasFloor()) {
        std::printf("%8.2f %6.2f×", series.floorMedian(), series.ratio());
    } else {
        std::printf("%8s %7s", "", "");
    }
    std::printf("  %-28s %s\n", goal.c_str(), met ? "met" : "MISSED");
    std::fflush(stdout);
}

std::string text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

void reportStart() {
    say("start to first frame and to the title: " + std::to_string(START_PAIRS) + " pairs");
    Series firstFrame, title;
    for (int i = 0; i < START_PAIRS; ++i) {
        const double floor = measureFloor(0, 1).at("firstFrameAt");
        const Figures start = probe("start");
        firstFrame.add(start.at("firstFrameAt"), floor);
        title.add(start.at("titleReadyAt"), floor);
    }
    row("start to first frame", "ms", firstFrame, "1.5 × the floor", firstFrame.ratio() <= 1.5);
    row("start until a tap can leave the title", "ms", title, "3 × the floor's first frame",
        title.ratio() <= 3);
}

/// How many samples a pixel each profile's scene takes, which its floor then takes too.
std::map<std::string, int> samplesOfProfiles() {
    std::map<std::string, int> samples;
    for (const char* profile : PROFILES) {
        samples[profile] = toInt(probe("antiAliasing", profile).at("samples"));
    }
    return samples;
}

/// The worst frame of every level at five zooms, and of every frame of the campaign.
void reportDrawCalls(const Figures& busiest, const Figures& campaign) {
    Series drawCalls;
    drawCalls.add(std::max(busiest.at("drawCalls"), campaign.at("drawCalls")));
    const char* const windows[] = {"", ", countdown", ", pause menu", ", level complete"};
    const bool inCampaign = campaign.at("drawCalls") >= busiest.at("drawCalls");
    const std::string where =
        inCampaign ? "level " + std::to_string(toInt(campaign.at("drawCallsLevel"))) +
                         windows[toInt(campaign.at("drawCallsWindow"))]
                   : "at a zoom";
    row("draw calls, at most, any frame (" + where + ")", "", drawCalls, "100",
        drawCalls.median() <= 100);
}

/// Frames drawn with merged draw calls and without, in turns, on the busiest frame of the game and
/// on one made to be the worst for merging. Each ratio is the median of the pairs' ratios.
void reportMerging(int level) {
    say("merged and unmerged draw calls, busiest frame");
    Figures merging = probe("merging", std::to_string(level));
    say("merged and unmerged draw calls, worst frame");
    merging.merge(probe("mergingWorst"));
    const auto pairRow = [&](const std::string& frame, const std::string& what) {
        std::printf("%-50s %-4s %8.2f %8.2f %6.2f×  %-28s %s\n", what.c_str(), "ms",
                    merging.at(frame + "Merged"), merging.at(frame + "Unmerged"),
                    merging.at(frame + "Ratio"), "1.1 × unmerged",
                    merging.at(frame + "Ratio") <= 1.1 ? "met" : "MISSED");
        std::fflush(stdout);
    };
    const auto calls = [&](const std::string& frame) {
        return std::to_string(toInt(merging.at(frame + "Calls"))) + " calls, not " +
               std::to_string(toInt(merging.at(frame + "CallsUnmerged")));
    };
    pairRow("busiest", "merged draw calls, busiest frame; floor: unmerged");
    std::printf("  level %d, %d quads in both trees, %s\n", toInt(merging.at("busiestLevel")),
                toInt(merging.at("busiestQuads")), calls("busiest").c_str());
    pairRow("worst", "  8,000 quads in 4,001 pictures, merged");
    std::printf("  %s\n", calls("worst").c_str());
}

void reportPairs() {
    say("draw calls of every level at five zooms");
    const Figures busiest = probe("busiest");
    say("draw calls of every frame of the desktop campaign");
    const Figures campaign = probe("drawCalls");
    const int level = toInt(busiest.at("level"));
    const std::map<std::string, int> samples = samplesOfProfiles();
    const int desktopSamples = samples.at(PROFILES[0]);
    Series median, slowest, own, launch, editor;
    int editedLevel = 0;
    std::map<std::string, Series> peaks;
    std::vector<double> zooms;
    for (int i = 0; i < PAIRS; ++i) {
        const std::string pair = ": pair " + std::to_string(i + 1) + " of " + std::to_string(PAIRS);
        say("the floor" + pair);
        std::map<int, Figures> floors;
        for (const auto& [profile, count] : samples) {
            if (!floors.contains(count)) floors[count] = measureFloor(count, FLOOR_FRAMES);
        }
        const Figures& floor = floors.at(desktopSamples);
        say("frames of level " + std::to_string(level) + " at five zooms" + pair);
        const Figures frames = probe("frames", std::to_string(level));
        median.add(frames.at("median"), floor.at("median"));
        slowest.add(frames.at("slowest1Percent"), floor.at("slowest1Percent"));
        own.add(frames.at("own"));
        zooms.push_back(frames.at("zoom"));
        for (const char* profile : PROFILES) {
            say("the campaign on the " + std::string(profile) + " profile" + pair);
            const Figures campaign = probe("campaign", profile);
            peaks[profile].add(campaign.at("peakMemory"),
                               floors.at(samples.at(profile)).at("peakMemory"));
            // The start of a bare window, just before, tells how fast the machine is just then.
            if (profile == PROFILES[0]) {
                launch.add(campaign.at("launch"), measureFloor(0, 1).at("firstFrameAt"));
            }
        }
        say("frames zooming in the editor" + pair);
        const Figures edited = probe("editor");
        editor.add(edited.at("slowest1Percent"), floor.at("slowest1Percent"));
        editedLevel = toInt(edited.at("level"));
    }

    const std::string where =
        "level " + std::to_string(level) + " at zoom " + numberText(percentile(zooms, 50));
    row("median frame, busiest: " + where, "ms", median, "2.5 × the floor", median.ratio() <= 2.5);
    row("  99 in 100 frames", "ms", slowest, "33 ms", slowest.median() <= 33);
    row("  world step and walk of both trees", "ms", own, "1 ms", own.median() <= 1);
    reportDrawCalls(busiest, campaign);
    reportMerging(toInt(campaign.at("drawCallsLevel")));
    row("launch to START, slowest level; floor: its first frame", "ms", launch, "300 ms",
        launch.median() <= 300);
    const Series& desktop = peaks[PROFILES[0]];
    for (const char* profile : PROFILES) {
        const Series& peak = peaks[profile];
        const bool belowDesktop = profile == PROFILES[0] || peak.median() < desktop.median();
        const int count = samples.at(profile);
        const std::string multisampling =
            count > 0 ? std::to_string(count) + "× multisampled" : "no multisampling";
        row("peak memory over the campaign, " + std::string(profile) + ", " + multisampling, "MiB",
            peak,
            text(peak.above()) + " above; at most 70" + (belowDesktop ? "" : ", not below desktop"),
            peak.above() <= 70 && belowDesktop);
    }
    row("99 in 100 frames zooming level " + std::to_string(editedLevel) + " in the editor", "ms",
        editor, "33 ms", editor.median() <= 33);
}

void reportSize(const std::filesystem::path& installed) {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installed)) {
        if (entry.is_regular_file() && !entry.is_symlink()) bytes += entry.file_size();
    }
    Series size;
    size.add(bytes / (1 << 20));
    row("installed size", "MiB", size, "25 MiB", size.median() <= 25);
}

}  // namespace
}  // namespace voidhop

int main(int argc, char** argv) try {
    using namespace voidhop;
    const Sandbox sandbox;
    if (std::getenv("DISPLAY")) unsetenv("SDL_VIDEODRIVER");
    // Else SDL would turn SIGINT and SIGTERM into a request to quit, which no probe and not the
    // floor ever looks at: they would draw on for minutes. The signals end them at once.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    if (argc >= 3 && argv[1] == std::string_view("--probe")) {
        return runProbe(argv[2], argc > 3 ? argv[3] : ""), 0;
    }
    endRunsOnSignals();

    header();
    reportStart();
    reportPairs();
    if (argc > 1) reportSize(argv[1]);
    std::printf("load average %s\n\n", loadAverage().c_str());
    say("world step, 10 to 1,000 bodies");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
