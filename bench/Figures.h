#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

/// What the floor and the game's probes measure with. Each runs as a process of its own and prints
/// its figures, one to a line.
namespace voidhop {

/// On a clock that all processes share.
inline double wallClockMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

template <class Work>
double millisecondsFor(Work work) {
    const double start = wallClockMs();
    work();
    return wallClockMs() - start;
}

inline double percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

inline double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes / 1024;
}

inline void printFigure(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

}  // namespace voidhop
