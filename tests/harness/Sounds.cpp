/*
 * Makes test tones with the sox command and captures what the mixer plays by having SDL write its
 * output to a file. The MixerTape constructor points SDL at that file through the environment;
 * record() then waits for the file to grow, and levels() measures the end of what record()
 * returns. Both kinds of file are read whole by readItems().
 */
#include "harness/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <list>
#include <thread>

#include "harness/Folders.h"
#include "platform/app/Clock.h"

namespace voidhop {
namespace {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE_HZ);
}

template <class Item>
std::vector<Item> readItems(const std::filesystem::path& file) {
    std::vector<Item> items(file_size(file) / sizeof(Item));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(items.data()), std::ssize(items) * sizeof(Item));
    return items;
}

}  // namespace

ByteView tone(double seconds, int rateHz) {
    // A list never moves its elements, so earlier views stay valid as tones are added, and it is
    // never deleted.
    static auto* const tones = new std::list<Bytes>;
    const auto file = scratchFolder() / "tone.ogg";
    const std::string command = "sox -R -c 2 -r " + std::to_string(rateHz) + " -n -C 10 '" +
                                file.string() + "' synth " + std::to_string(seconds) + " sine " +
                                std::to_string(TONE_HZ) + " vol " + std::to_string(TONE_LEVEL);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return tones->emplace_back(readItems<std::uint8_t>(file));
}

void advanceSeconds(double seconds) {
    for (long frames = std::lround(seconds * Clock::FRAME_RATE); frames > 0; --frames) {
        Clock::advance(Clock::FRAME_MS);
    }
}

MixerTape::MixerTape() : file_(scratchFolder() / "tape.raw") {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), true);
}

std::vector<AudioFrame> MixerTape::record(double moreSeconds) const {
    const auto wanted = file_size(file_) + framesIn(moreSeconds) * sizeof(AudioFrame);
    while (file_size(file_) < wanted) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return readItems<AudioFrame>(file_);
}

MixerTape::Levels MixerTape::levels() const {
    constexpr double SETTLING_SECONDS = 0.15;
    // 0.5 * 32768 = 16384, so a sample of 8192 gives a level of 0.5.
    constexpr double TONE_PEAK = TONE_LEVEL * 32768;
    const auto frames = record(SETTLING_SECONDS);
    Levels levels;
    // Two periods, 2 / 200 = 0.01 s, hold a peak wherever the recording stops; the 0.15 s just
    // waited for supply enough frames.
    for (const AudioFrame& frame : std::span(frames).last(framesIn(2 / TONE_HZ))) {
        levels.left = std::max(levels.left, std::abs(frame.left) / TONE_PEAK);
        levels.right = std::max(levels.right, std::abs(frame.right) / TONE_PEAK);
    }
    return levels;
}

}  // namespace voidhop
