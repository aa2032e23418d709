/*
 * Checks the sound library through its one shared instance, with time moved on by hand. The
 * fixture fills that instance with three sounds, a set and a loop; its helpers play channels out
 * and tell from the final position which sound was heard. Because the instance is shared, the
 * tests rely on starting without names or settings from one another.
 */
#include "support/tonix/Tonix.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "harness/Sounds.h"

namespace voidhop {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum SoundSetPlayType;

class TonixTest : public testing::Test {
protected:
    /// The sounds "1", "2" and "3" last that many seconds, by which they can be told apart.
    void SetUp() override {
        for (int seconds : {1, 2, 3}) tonix.addToLib(std::to_string(seconds), tone(seconds));
        ASSERT_TRUE(tonix.createSoundSet("set", {"1", "unknown", "2", "3"}));
        tonix.createLoop("loop", "set");
    }

    // Needs a channel that exists and ends by itself: an endless one would keep this loop going.
    static int playOut(std::shared_ptr<SoundChannel> channel) {
        while (channel->playing()) advanceSeconds(1);
        return static_cast<int>(std::lround(channel->position() / 1000));
    }

    std::vector<int> draw(int count, SoundSetPlayType playType, int index = -1) {
        std::vector<int> drawn;
        while (count-- > 0) drawn.push_back(playOut(tonix.playSoundSet("set", playType, index)));
        return drawn;
    }

    std::shared_ptr<SoundChannel> loopChannel() { return tonix.getLoop("loop")->getChannel(); }

    Tonix& tonix = Tonix::getInstance();
};

// Playing a sound or a set directly would bypass the drawing and the shared pair.
template <class T>
constexpr bool outsideCan(auto use) {
    // The lambdas name the call in their return type, so a forbidden call makes them not invocable
    // instead of stopping the compiler. The arguments must keep matching the real methods, or the
    // answer says nothing about access.
    return std::is_invocable_v<decltype(use), T&>;
}
static_assert(!outsideCan<TonixSound>([](auto& sound) -> decltype(sound.play(0.0, 0), void()) {}));
static_assert(!outsideCan<TonixSoundSet>([](auto& set) -> decltype(set.play(PLAY_FIRST, 0),
                                                                   void()) {}));
static_assert(!outsideCan<TonixSoundSet>([](auto& set) -> decltype(set.reset()) {}));
static_assert(!std::is_default_constructible_v<tonix_ns::Access>);

TEST_F(TonixTest, ThereIsOnlyOne) {
    EXPECT_THAT([] { Tonix(); }, testing::ThrowsMessage<std::logic_error>(
                                     "Tonix is singleton, use getInstance() method"));
}

TEST_F(TonixTest, NamesInUseStayUntilOverwritingIsAllowed) {
    const auto loop = tonix.getLoop("loop");
    EXPECT_FALSE(tonix.addToLib("1", tone(0.5), 0.4));
    EXPECT_FALSE(tonix.createSoundSet("set", {"3"}));
    tonix.createLoop("loop", "set");
    EXPECT_EQ(tonix.getSound("1")->getLength(), 1000);
    // The refused `addToLib` carried a volume of 0.4, which must not reach the shared volume
    // either.
    EXPECT_EQ(tonix.getVolume(), 1);
    EXPECT_EQ(tonix.getLoop("loop"), loop);

    tonix.allowLibraryOverwrite(true);
    EXPECT_TRUE(tonix.addToLib("1", tone(0.5)));
    EXPECT_TRUE(tonix.createSoundSet("set", {"3"}));
    tonix.createLoop("loop", "set");
    EXPECT_EQ(tonix.getSound("1")->getLength(), 500);
    EXPECT_EQ(tonix.getLoop("loop")->soundSet, tonix.getSoundSet("set"));
}

TEST_F(TonixTest, RemovalForgetsOnlyTheName) {
    const auto channel = tonix.playSound("1");
    tonix.removeFromLib("1");
    EXPECT_FALSE(tonix.playSound("1"));
    EXPECT_TRUE(channel->playing());
    // The set holds its sounds itself, so it still draws "1" after the library has dropped the
    // name. The loop below outlives its set's name likewise.
    EXPECT_THAT(draw(1, PLAY_FIRST), ElementsAre(1));

    tonix.destroySoundSet("set");
    EXPECT_FALSE(tonix.playSoundSet("set"));
    tonix.playLoop("loop");
    EXPECT_TRUE(loopChannel());
}

TEST_F(TonixTest, WhatIsMissingIsSilent) {
    EXPECT_FALSE(tonix.createSoundSet("empty", {"unknown"}));
    tonix.addToLib("classless", std::nullopt);
    EXPECT_FALSE(tonix.playSound("classless"));
    EXPECT_FALSE(tonix.playSoundSet("set", static_cast<SoundSetPlayType>(7)));
    tonix.createSoundSet("mute", {"classless"});
    tonix.createLoop("of a mute set", "mute");
    tonix.createLoop("of no set", "empty");
    for (const char* loop : {"of a mute set", "of no set", "unknown"}) {
        tonix.stopLoop(loop, 1);
        tonix.playLoop(loop);
        tonix.stopLoop(loop);
    }
    tonix.fadeChannel(nullptr, 1);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

TEST_F(TonixTest, NewChannelsStartWithTheSharedPair) {
    tonix.addToLib("left", tone(1), 0.5, -1);
    tonix.addToLib("right", tone(1), 0.8, 1);
    // Adding "right" replaced the pair 0.5, -1 by 0.8, 1, so even "left" starts with 0.8 and 1.
    // The later 0.2 reaches only channels started after it.
    const auto earlier = tonix.playSound("left");
    tonix.setVolume(0.2);
    EXPECT_EQ(earlier->soundTransform().volume, 0.8);
    EXPECT_EQ(earlier->soundTransform().pan, 1);
    EXPECT_EQ(tonix.playSound("left")->soundTransform().volume, 0.2);
}

TEST_F(TonixTest, AFadeJumpsWaitsEasesAndStops) {
    const auto channel = tonix.playSound("3");
    tonix.fadeChannel(channel, 0);
    EXPECT_EQ(channel->soundTransform().volume, 1);

    // The fade lasts 1 s after a delay of 0.5 s, but its start volume applies at once. After 1 s
    // half the fade has passed and the default easing has covered 0.5^5 = 1/32 of the way: 0.2 +
    // 0.02 = 0.22. At 1.5 s the fade stops the 3-second sound.
    tonix.fadeChannel(channel, 1, 0.5, nullptr, true, 0.2, 0.84, -1, 1);
    EXPECT_EQ(channel->soundTransform().volume, 0.2);
    advanceSeconds(1);
    EXPECT_NEAR(channel->soundTransform().volume, 0.2 + 0.64 / 32, 1e-9);
    EXPECT_NEAR(channel->soundTransform().pan, -1 + 2.0 / 32, 1e-9);
    EXPECT_TRUE(channel->playing());
    advanceSeconds(0.5);
    EXPECT_FALSE(channel->playing());
}

TEST_F(TonixTest, AFadeIsHeard) {
    const MixerTape tape;
    tonix.setVolume(0.5);
    const auto channel = tonix.playSound("1", 0, 1000);
    EXPECT_NEAR(tape.levels().left, 0.5, 0.02);
    tonix.fadeChannel(channel, 1, 0, ease::linear, true, 1, 0.4, 0, 1);
    advanceSeconds(0.5);
    // Halfway, the volume is 0.7 and the pan 0.5: the right side keeps 0.7 and the left gets 0.7 *
    // (1 - 0.5) = 0.35.
    EXPECT_NEAR(tape.levels().left, 0.35, 0.02);
    EXPECT_NEAR(tape.levels().right, 0.7, 0.02);
    advanceSeconds(0.5);
    EXPECT_EQ(tape.levels().right, 0);
}

TEST_F(TonixTest, SetsDrawInOrder) {
    EXPECT_THAT(draw(6, PLAY_FIRST), ElementsAre(1, 2, 3, 1, 2, 3));
    // These draws fit a set that, once spent, refills in the order just drawn: after 3, 2, 1 the
    // last is 1. Index 1 then takes 2 from 3, 2, 1 and 1 from 3, 1. An index past the end takes
    // the first one left, as 5 does with 2, 1, 3.
    EXPECT_THAT(draw(9, PLAY_LAST), ElementsAre(3, 2, 1, 1, 2, 3, 3, 2, 1));
    EXPECT_THAT(draw(3, PLAY_LAST, 1), ElementsAre(2, 1, 3));
    EXPECT_THAT(draw(1, PLAY_LAST, 5), ElementsAre(2));
}

TEST_F(TonixTest, ALoopPlaysEverySoundOnceInEachPassInChangingOrder) {
    tonix.playLoop("loop", 2);
    std::set<std::vector<int>> orders;
    for (int pass = 0; pass < 30; ++pass) {
        // Braces evaluate from left to right, so each `loopChannel()` finds the channel that
        // followed the one just played out.
        const std::vector order{playOut(loopChannel()), playOut(loopChannel()),
                                playOut(loopChannel())};
        ASSERT_THAT(order, UnorderedElementsAre(1, 2, 3));
        ASSERT_TRUE(pass > 0 || order[0] == 3);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 2u);
    tonix.stopLoop("loop");
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

TEST_F(TonixTest, NothingFollowsALoopThatFadesOut) {
    tonix.setVolume(0.6);
    // Index 2 starts with the 3-second sound, which outlasts the 2-second fade, so the silence at
    // 2 s comes from the fade.
    tonix.playLoop("loop", 2);
    tonix.stopLoop("loop", 2, 0, ease::linear);
    advanceSeconds(1);
    EXPECT_NEAR(loopChannel()->soundTransform().volume, 0.3, 1e-9);
    advanceSeconds(1);
    EXPECT_EQ(SoundChannel::playingCount(), 0);

    tonix.playLoop("loop");
    // A negative time lets the current sound play out and starts no other; 3 s covers the longest
    // one.
    tonix.stopLoop("loop", -1);
    EXPECT_TRUE(loopChannel()->playing());
    advanceSeconds(3);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

}  // namespace
}  // namespace voidhop
