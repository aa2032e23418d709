/*
 * Plays sheets whose cells are coloured by frame number, so that one pixel read back names the
 * frame on the canvas. The director's update moves the playing animations; after it the digit is
 * added to film, where the L and F of the last-frame and first-frame events land as they fire. An
 * L therefore stands before the digit of the tick that leaves the last frame: 0123L01 is six
 * ticks.
 */
#include <gmock/gmock.h>

#include "support/ferrolis/display/atlasanim/anim/TLAtlasAnim.h"
#include "support/ferrolis/display/atlasanim/director/ExternalAtlasDirector.h"

namespace voidhop {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;

/// Two rows of 2 × 2 cells, each in the colour of its frame number.
std::shared_ptr<BitmapData> sheet(int firstFrame, int columns) {
    auto pixels = std::make_shared<BitmapData>(2 * columns, 4);
    for (int i = 0; i < 2 * columns; ++i) {
        pixels->fillRect({2.0 * (i % columns), 2.0 * (i / columns), 2, 2}, OPAQUE + firstFrame + i);
    }
    return pixels;
}

/// The digit of the frame on the canvas, or "-" while it is blank.
char shown(const TLAtlasAnim& anim) {
    // Pixel (1, 1) lies inside the 2 × 2 cell. Frame 0 is opaque black and so differs from the 0
    // of a blank canvas.
    const auto pixel = dynamic_cast<Bitmap&>(*anim.children().at(0)).bitmapData->pixel(1, 1);
    return pixel ? '0' + (pixel - OPAQUE) : '-';
}

struct AtlasAnim : testing::Test {
    AtlasAnim() {
        director->start();
        anim->on(AtlasAnimEvent::ANIM_LAST_FRAME, [this] { film += 'L'; }).detach();
        anim->on(AtlasAnimEvent::ANIM_FIRST_FRAME, [this] { film += 'F'; }).detach();
    }

    std::shared_ptr<TLAtlasAnim> fourFrames() {
        return std::make_shared<TLAtlasAnim>(2, 2, std::vector{sheet(0, 2)}, std::vector{3},
                                             director);
    }

    /// The frames that `anim` shows in that many ticks, and its events since the last call.
    std::string ticks(int count) {
        while (count-- > 0) {
            director->update();
            film += shown(*anim);
        }
        return std::exchange(film, "");
    }

    // Must stay above anim, whose initialiser passes it on.
    std::shared_ptr<ExternalAtlasDirector> director = std::make_shared<ExternalAtlasDirector>();
    std::shared_ptr<TLAtlasAnim> anim = fourFrames();
    std::string film;
};

TEST_F(AtlasAnim, LoopsAndTurnsWhileTheDirectorRuns) {
    EXPECT_EQ(ticks(1), "-");
    anim->play();
    // A second call must not make the animation advance twice in a tick.
    anim->play();
    EXPECT_EQ(ticks(6), "0123L01");
    director->stop();
    EXPECT_EQ(ticks(2), "11");
    director->start();
    anim->setYoyo(true);
    EXPECT_EQ(ticks(7), "23L210F12");
}

TEST_F(AtlasAnim, PlaysBackward) {
    anim->reverse();
    anim->play();
    EXPECT_EQ(ticks(5), "F3210F3");
}

TEST_F(AtlasAnim, WithoutRepeatStopsAndStartsOverWithoutAnEvent) {
    anim->setRepeat(false);
    anim->play();
    EXPECT_EQ(ticks(7), "0123L333");
    anim->play();
    EXPECT_EQ(ticks(2), "01");
}

TEST_F(AtlasAnim, JumpsWithinItsLimits) {
    anim->playFromFrame(2);
    EXPECT_EQ(ticks(1), "3");
    // Frame 7 lies outside 0 to 3; the next tick reports the last frame and rests on 0.
    anim->stopAtFrame(7);
    EXPECT_EQ(ticks(2), "L00");
    anim->prevFrame();
    EXPECT_EQ(shown(*anim), '0') << "there is no frame before the first";
    anim->setFrameLimit(1, 2, true);
    anim->play();
    EXPECT_EQ(ticks(4), "2L12L1");
}

TEST_F(AtlasAnim, RunsThroughSeveralSheets) {
    // The fixture's listeners sit on the replaced animation, so no L appears at the wrap from 9 to
    // 0. The numbers 3 and 5 are the last index in each sheet, which makes 4 + 6 = 10 frames.
    anim = std::make_shared<TLAtlasAnim>(2, 2, std::vector{sheet(0, 2), sheet(4, 3)},
                                         std::vector{3, 5}, director);
    anim->setFrameLimit(0, 50);
    anim->play();
    EXPECT_EQ(anim->getFrameNum(), 10);
    EXPECT_EQ(ticks(11), "01234567890");
}

TEST_F(AtlasAnim, ATickSurvivesWhatListenersDo) {
    auto leaving = fourFrames(), dropped = fourFrames(), joining = fourFrames();
    leaving->playFromFrame(3);
    dropped->play();
    anim->play();
    // Runs during the director's update: it starts one animation and drops the test's pointers to
    // two that are playing, its own sender among them. anim, which began last, must still get its
    // step.
    const auto listener = leaving->on(AtlasAnimEvent::ANIM_LAST_FRAME, [&] {
        joining->play();
        leaving = dropped = nullptr;
    });

    EXPECT_EQ(ticks(1), "0");
    EXPECT_EQ(shown(*joining), '0');
}

TEST_F(AtlasAnim, TheDirectorDestroysEveryPlayingAnimation) {
    const auto playing = {fourFrames(), fourFrames(), fourFrames()};
    for (const auto& each : playing) each->play();
    director->destroy();
    for (const auto& each : playing) EXPECT_EQ(each->numChildren(), 0);
    // anim was not playing, so it keeps its child.
    EXPECT_EQ(anim->numChildren(), 1);
}

}  // namespace
}  // namespace voidhop
