/*
 * Checks which frame of a sprite sheet an animation shows as its director passes time on to it.
 * The fixture puts a fresh, running director and a tiny sheet into the shared Assets before it
 * builds the animation, which finds the sheet by name. The tests then advance the director by hand
 * and read the frame's number back from the colour of the pixel shown.
 */
#include <gtest/gtest.h>

#include "game/resources/Assets.h"
#include "game/view/subcomponents/scene/SpaceAnimDirector.h"
#include "platform/display/Bitmap.h"

namespace voidhop {
namespace {

/// Eight frames of one pixel, each as blue as its number, at four a second.
class SheetAnimation : public testing::Test {
protected:
    SheetAnimation() {
        const auto sheet = std::make_shared<BitmapData>(8, 1);
        // Opaque, with the frame's number in the blue byte: frame 5 is 0xFF000005.
        for (int frame = 0; frame < 8; ++frame) sheet->editPixels()[frame] = 0xFF000000 | frame;
        Assets::add({{"sheet.png", sheet}});
        Assets::atlasDirector = std::make_shared<SpaceAnimDirector>();
        Assets::atlasDirector->start();
        anim = std::make_shared<SpaceAtlasAnim>("sheet.png", 1, 1, 4);
    }

    int frameAfter(double seconds) const {
        Assets::atlasDirector->updateTime(seconds);
        return static_cast<const Bitmap&>(*anim->children()[0]).bitmapData->pixel(0, 0) & 0xFF;
    }

    std::shared_ptr<SpaceAtlasAnim> anim;
};

TEST_F(SheetAnimation, GathersTimeOnlyWhileItsDirectorRuns) {
    // At four frames a second 0.625 s is 2.5 frames. The half frame survives the stop, so 0.125 s
    // more completes frame 3, and 1.25 s adds five: 3 + 5 = 8 wraps to 0.
    EXPECT_EQ(frameAfter(0.625), 2);
    Assets::atlasDirector->stop();
    EXPECT_EQ(frameAfter(1), 2);
    Assets::atlasDirector->start();
    EXPECT_EQ(frameAfter(0.125), 3);
    EXPECT_EQ(frameAfter(1.25), 0);
}

TEST_F(SheetAnimation, AListEndsAfterItsLastFrameAndAListenerMayStartAnother) {
    anim->addAnimation("first", {5, 3});
    anim->addAnimation("second", {7, 6, 1});
    const Connection next = anim->completed.addOnce([&] { anim->playAnimation("second"); });

    anim->playAnimation("first");
    EXPECT_EQ(frameAfter(0), 5);
    EXPECT_EQ(frameAfter(0.25), 3);
    // A quarter second after 3 the second list already stands at its second frame. Half a second
    // is two frames more, past 1 and round to 7.
    EXPECT_EQ(frameAfter(0.25), 6);
    EXPECT_EQ(frameAfter(0.5), 7);
}

}  // namespace
}  // namespace voidhop
