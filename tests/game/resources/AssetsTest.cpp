#include "game/resources/Assets.h"

#include <gtest/gtest.h>

#include "game/resources/BuiltInResources.h"
#include "game/resources/SoundLoop.h"
#include "harness/Sounds.h"
#include "platform/core/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace voidhop {
namespace {

constexpr char MUSIC[] = "music_ingame";
constexpr char OTHER_MUSIC[] = "music_ingame_menu";
constexpr char LOOP[] = "six_seconds";

class AssetsTest : public testing::Test {
protected:
    void SetUp() override {
        AssetLibrary::install(builtInResources());
        static const Resource loop[] = {{"sounds/six_seconds.ogg", tone(6)}};
        AssetLibrary::install(loop);
    }

    static double volume(const std::shared_ptr<SoundChannel>& channel) {
        return channel->soundTransform().volume;
    }

    static std::shared_ptr<SoundChannel> latestRepeat() {
        return Assets::loopChannels.at(LOOP)->channel;
    }

    static std::shared_ptr<BitmapData> shownBy(std::string_view name) {
        return dynamic_cast<Bitmap&>(*Assets::getBitmap(name)).bitmapData;
    }
};

TEST_F(AssetsTest, NamesWithADotAreItemsOfTheArchives) {
    EXPECT_FALSE(Assets::has("ship.png"));
    const auto ship = std::make_shared<BitmapData>(4, 4);
    Assets::add({{"ship.png", std::make_shared<BitmapData>(1, 1)},
                 {"list.json", std::make_shared<const Json>(43)}});
    Assets::add({{"ship.png", ship}});

    EXPECT_TRUE(Assets::has("ship.png"));
    EXPECT_EQ(Assets::getBitmapData("ship.png"), ship);
    EXPECT_EQ(shownBy("ship.png"), ship);
    EXPECT_EQ(AssetLibrary::outsideImage("ship.png"), ship);
    EXPECT_EQ(*Assets::getJSON("list.json"), 43);
    EXPECT_FALSE(Assets::getJSON("ship.png"));
    EXPECT_FALSE(shownBy("list.json"));
    EXPECT_FALSE(shownBy("missing.png"));
}

TEST_F(AssetsTest, OtherNamesBelongToTheLibrary) {
    EXPECT_TRUE(Assets::has("sector"));
    EXPECT_FALSE(Assets::getBitmapData("sector"));
    const auto clip = std::dynamic_pointer_cast<Clip>(Assets::getBitmap("sector"));
    ASSERT_TRUE(clip);
    EXPECT_NE(Assets::getClip("sector"), clip);

    EXPECT_FALSE(Assets::has("missing"));
    EXPECT_FALSE(Assets::getClass("missing"));
    EXPECT_FALSE(Assets::getBitmap("missing"));
    EXPECT_FALSE(Assets::playSound("missing"));
    Assets::playSoundLoop("missing");
    Assets::stopSoundLoop("missing");
    EXPECT_TRUE(Assets::loopChannels.empty());
}

TEST_F(AssetsTest, SubscalingShrinksThePictureAndCutsItsSides) {
    BitmapData source(100, 50);
    source.fillRect({0, 0, 48, 50}, 0xffff0000);
    const auto scaled = Assets::getSubscaled(source, 0.25);
    EXPECT_EQ(scaled->width(), 25);
    EXPECT_EQ(scaled->height(), 12);
    EXPECT_EQ(scaled->pixel(6, 6), 0xffff0000);
    EXPECT_EQ(scaled->pixel(18, 6), 0u);
}

TEST_F(AssetsTest, EffectsObeyTheirSwitchAndMusicDoesNot) {
    EXPECT_EQ(volume(Assets::playSound("snd_docking", 0.2)), 0.2);
    EXPECT_EQ(volume(Assets::playSound("snd_docking")), 1);
    Assets::enableSFX(false);
    EXPECT_FALSE(Assets::playSound("snd_docking"));
    EXPECT_TRUE(Assets::playSound("snd_docking", 1, 0, 0, true));
    Assets::playMusic(MUSIC);
    EXPECT_EQ(volume(Assets::music), Assets::MUSIC_VOLUME);
}

TEST_F(AssetsTest, MusicGoesOnUntilAnotherIsAskedFor) {
    Assets::playMusic(MUSIC);
    const auto first = Assets::music;
    Assets::enableMusic(false);
    advanceSeconds(300);
    Assets::playMusic(MUSIC);
    EXPECT_EQ(Assets::music, first);
    EXPECT_TRUE(first->playing());
    EXPECT_EQ(volume(first), 0);

    Assets::playMusic(OTHER_MUSIC);
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(SoundChannel::playingCount(), 1);
}

TEST_F(AssetsTest, MusicSwitchedOnJustAfterASilentStartIsHeard) {
    const MixerTape tape;
    Assets::music_on = false;
    Assets::playMusic(LOOP);
    advanceSeconds(0.3);
    EXPECT_EQ(tape.levels().left, 0);
    Assets::enableMusic(true);
    advanceSeconds(2);
    EXPECT_NEAR(tape.levels().left, Assets::MUSIC_VOLUME, 0.01);
}

TEST_F(AssetsTest, RepeatsOfALoopCrossFade) {
    Assets::playSoundLoop(LOOP, 0.8, 2, 0.1);
    const auto first = latestRepeat();
    EXPECT_EQ(volume(first), 0);
    advanceSeconds(0.1);
    EXPECT_EQ(volume(first), 0.8);
    advanceSeconds(4.9);
    EXPECT_NEAR(volume(first), 0.2, 1e-9);
    EXPECT_NEAR(volume(latestRepeat()), 0.6, 1e-9);

    const int links = Link::liveCount();
    advanceSeconds(400);
    EXPECT_EQ(SoundChannel::playingCount(), 2);
    EXPECT_EQ(Link::liveCount(), links);

    Assets::enableSFX(false);
    advanceSeconds(5);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

TEST_F(AssetsTest, AStoppedLoopFadesFromWhereItIsAndDoesNotRepeat) {
    Assets::playSoundLoop(LOOP, 1, 2);
    const auto first = latestRepeat();
    advanceSeconds(5);
    Assets::stopSoundLoop(LOOP, 2);
    advanceSeconds(1);
    EXPECT_EQ(volume(first), 0);
    EXPECT_NEAR(volume(latestRepeat()), 0.75 * 0.25, 1e-9);
    advanceSeconds(4);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
    EXPECT_EQ(Link::liveCount(), 0);
}

TEST_F(AssetsTest, ACrossFadeLongerThanTheSoundDoesNotPileUpRepeats) {
    Assets::playSoundLoop(LOOP, 1, 60);
    advanceSeconds(20);
    EXPECT_EQ(SoundChannel::playingCount(), 2);
}

TEST_F(AssetsTest, ALoopEndsWithItsOwnerAndWithNoOther) {
    {
        SoundLoop engine(LOOP);
        engine.play(1, 2, 0);
        engine.play(1, 2, 0);
        { const SoundLoop idle(LOOP); }
        advanceSeconds(1);
        EXPECT_EQ(volume(latestRepeat()), 1);
    }
    advanceSeconds(0.5);
    EXPECT_EQ(volume(latestRepeat()), 0);
    advanceSeconds(6);
    EXPECT_EQ(SoundChannel::playingCount(), 0);
}

}  // namespace
}  // namespace voidhop
