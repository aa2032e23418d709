#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/resources/BuiltInResources.h"
#include "platform/audio/VorbisStream.h"

namespace voidhop {
namespace {

constexpr int FULL_SCALE = 32768;
/// The smallest step in the wave that could be heard as a click.
constexpr int CLICK = FULL_SCALE / 100;

std::vector<AudioFrame> decode(ByteView encoded) {
    VorbisStream stream(encoded);
    std::vector<AudioFrame> frames(stream.frameCount());
    std::span rest(frames);
    while (const std::size_t count = rest.empty() ? 0 : stream.read(rest))
        rest = rest.subspan(count);
    return frames;
}

int step(AudioFrame from, AudioFrame to) {
    return std::max(std::abs(to.left - from.left), std::abs(to.right - from.right));
}

int peak(std::span<const AudioFrame> frames) {
    int highest = 0;
    for (const AudioFrame frame : frames) highest = std::max(highest, step({}, frame));
    return highest;
}

TEST(BuiltInSounds, NoneClipsOrClicksAndTheMusicHasNoSeam) {
    int count = 0;
    for (const auto& [path, bytes] : builtInResources()) {
        if (!path.starts_with("sounds/")) continue;
        SCOPED_TRACE(path);
        ++count;
        const auto frames = decode(bytes);
        EXPECT_GT(peak(frames), FULL_SCALE / 32);
        EXPECT_LT(peak(frames), FULL_SCALE * 0.9);
        if (path.starts_with("sounds/music_")) {
            EXPECT_GT(frames.size(), 60u * SAMPLE_RATE_HZ);
            EXPECT_LT(step(frames.back(), frames.front()), 2 * CLICK);
            EXPECT_GT(peak(std::span(frames).last(SAMPLE_RATE_HZ / 20)), FULL_SCALE / 32);
        } else {
            EXPECT_LT(step({}, frames.front()), CLICK);
            EXPECT_LT(step(frames.back(), {}), CLICK);
        }
    }
    EXPECT_GT(count, 0);
}

TEST(BuiltInSounds, LoopsAreLongerThanTheirTwoCrossFades) {
    AssetLibrary::install(builtInResources());
    for (const char* name : {"snd_raketa_zazeh_prubeh", "snd_pumping_fuel_oxygen"}) {
        EXPECT_GT(VorbisStream(AssetLibrary::sound(name).value()).frameCount(), 4 * SAMPLE_RATE_HZ);
    }
}

}  // namespace
}  // namespace voidhop
