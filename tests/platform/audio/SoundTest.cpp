/*
 * Checks sound playback from two sides: the channel's position and end, which follow a clock that
 * the tests step by hand, and the mixed samples, which a tape records. The tests of the first kind
 * advance the clock and read the channel. Those of the second kind measure how long, how loud and
 * how smooth the recorded frames are. Generated tones of known length and level make the expected
 * values computable.
 */
#include "platform/audio/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "harness/Sounds.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

// Measures from the first to the last frame louder than the threshold, so silence in between
// counts as well. The base() of the reverse iterator points one past the last audible frame:
// frames 10 to 19 give 20 - 10 = 10. With no audible frame the result is zero or negative and so
// matches no real length.
double audibleSeconds(const std::vector<AudioFrame>& frames) {
    const auto audible = [](AudioFrame frame) { return std::abs(frame.left) > 100; };
    const auto first = std::find_if(frames.begin(), frames.end(), audible);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), audible).base();
    return static_cast<double>(last - first) / SAMPLE_RATE_HZ;
}

/// A click is a step much steeper than the tone itself ever is.
bool clicks(const std::vector<AudioFrame>& frames) {
    // The slope of a sine peaks at amplitude * 2 * PI * frequency per second; dividing by the
    // sample rate gives the largest step between two frames. The test below allows twice that.
    constexpr double STEEPEST = TONE_LEVEL * 32768 * 2 * PI * TONE_HZ / SAMPLE_RATE_HZ;
    const auto steps = [](AudioFrame a, AudioFrame b) {
        return std::abs(a.left - b.left) > 2 * STEEPEST;
    };
    return std::ranges::adjacent_find(frames, steps) != frames.end();
}

class SoundOnDriver : public testing::TestWithParam<const char*> {};

TEST_P(SoundOnDriver, MovesAndEndsByTheClock) {
    // Set before the sound is made, because SDL reads the variable when it starts its audio. The
    // same expectations hold for a driver name that SDL does not know.
    setenv("SDL_AUDIODRIVER", GetParam(), true);
    const Sound sound(tone(1));
    EXPECT_DOUBLE_EQ(sound.length(), 1000);

    // Each of the two passes starts at 400 and lasts 600 ms, so the sound ends after 1200 ms.
    // After 500 ms the position is 900; after 1100 ms it is 500 ms into the second pass and so 900
    // again.
    const auto channel = sound.play(400, 2);
    int ends = 0;
    const Connection listener = channel->soundComplete.add([&] { ++ends; });
    advanceSeconds(0.5);
    EXPECT_NEAR(channel->position(), 900, 1e-6);
    advanceSeconds(0.6);
    EXPECT_NEAR(channel->position(), 900, 1e-6);
    EXPECT_EQ(ends, 0);
    advanceSeconds(0.1);
    EXPECT_EQ(ends, 1);
    advanceSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(channel->position(), 1000);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, SoundOnDriver, testing::Values("dummy", "no_such_device"));

TEST(Sound, StoppingKeepsThePositionAndSendsNoEnd) {
    const auto channel = Sound(tone(1)).play();
    const Connection listener = channel->soundComplete.add([] { FAIL(); });
    advanceSeconds(0.3);
    channel->stop();
    channel->stop();
    advanceSeconds(2);
    EXPECT_NEAR(channel->position(), 300, 1e-6);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

TEST(Sound, ChannelsRunOutAndComeBack) {
    const Sound sound(tone(0.1));
    // The returned channels are dropped at once but still count as playing until their 100 ms are
    // over. Later rounds show that every one of them becomes free again.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < SoundChannel::MAX_PLAYING; ++i) ASSERT_TRUE(sound.play());
        EXPECT_FALSE(sound.play());
        advanceSeconds(0.1);
    }
}

TEST(Sound, AStartPastTheEndEndsAtOnce) {
    // The start is cut to the length of 100 ms, which leaves each of the 1000 passes empty.
    const auto channel = Sound(tone(0.1)).play(5000, 1000);
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    advanceSeconds(0.03);
    EXPECT_FALSE(channel->playing());
}

TEST(Sound, RefusesWhatTheMixerCannotPlay) {
    EXPECT_THROW(Sound{asBytes("not a sound")}, std::runtime_error);
    EXPECT_THROW(Sound{tone(0.1).first(100)}, std::runtime_error);
    EXPECT_THROW(Sound{tone(0.1, 22050)}, std::runtime_error);
}

TEST(Mixer, PlaysLoopsFromTheStartPositionWithoutASeam) {
    const MixerTape tape;
    // Each pass runs from 200 to 300 ms, so three of them make the 0.3 seconds expected below.
    Sound(tone(0.3)).play(200, 3);
    // The end of a channel, which a stepped clock brings early, must not cut the sound short.
    advanceSeconds(1);
    const auto frames = tape.record(0.5);
    EXPECT_NEAR(audibleSeconds(frames), 0.3, 0.002);
    EXPECT_FALSE(clicks(frames));
}

TEST(Mixer, FollowsVolumePanAndStopWithoutClicks) {
    const MixerTape tape;
    const auto channel = Sound(tone(1)).play(0, 1000);
    // Volume and pan on the left, the levels of both sides on the right. Pan lowers the side it
    // turns away from: volume 0.5 with pan -0.5 leaves 0.5 * (1 - 0.5) = 0.25 on the right. A
    // volume that is not a number is silent, and 7 and -7 act as 1 and -1.
    const std::pair<SoundTransform, MixerTape::Levels> cases[] = {
        {{1, 0}, {1, 1}},           {{0.3, 0}, {0.3, 0.3}},      {{1, 1}, {0, 1}},
        {{0.5, -0.5}, {0.5, 0.25}}, {{NOT_A_NUMBER, 0}, {0, 0}}, {{7, -7}, {1, 0}},
    };
    for (const auto& [transform, expected] : cases) {
        channel->setSoundTransform(transform);
        const auto heard = tape.levels();
        EXPECT_NEAR(heard.left, expected.left, 0.02) << transform.volume;
        EXPECT_NEAR(heard.right, expected.right, 0.02) << transform.volume;
    }
    channel->stop();
    // As a fade that outlasts the channel would.
    channel->setSoundTransform({});
    EXPECT_EQ(tape.levels().left, 0);
    EXPECT_FALSE(clicks(tape.record(0)));
}

TEST(Mixer, ReusesTheSlotsOfFinishedVoices) {
    const MixerTape tape;
    const Sound sound(tone(1));
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < SoundChannel::MAX_PLAYING; ++i) sound.play(0, 1000)->stop();
        EXPECT_EQ(tape.levels().left, 0);
    }
    // If the stopped voices still held their slots, this one would find none and stay silent.
    sound.play(0, 1000);
    EXPECT_NEAR(tape.levels().left, 1, 0.02);
}

}  // namespace
}  // namespace voidhop
