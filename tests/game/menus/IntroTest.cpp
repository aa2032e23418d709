/*
 * Checks the way from the logo to the title and on to the level map, both by waiting and by
 * tapping.
 */
#include <gmock/gmock.h>

#include "game/signals/GameEventSignals.h"
#include "game/view/components/IntroView.h"
#include "harness/Game.h"

namespace voidhop {
namespace {

using namespace testing;

bool showsTitle(const IntroView& intro) {
    // The prompt is the topmost child. While something else is on top the cast yields null, which
    // counts as no title.
    const auto* prompt = dynamic_cast<TextField*>(intro.children().back().get());
    return intro.visible && prompt && prompt->text() == "TAP TO PLAY";
}

TEST(Intro, TheLogoGivesWayToTheTitleAndATapLeadsToTheMap) {
    Game game;
    const auto& intro = game.find<IntroView>();
    const Recording lists(game.get<ShowLevelListSig>());
    game.step(156);
    EXPECT_FALSE(showsTitle(intro));
    // The title appears on frame 157 and not one earlier.
    game.step();
    EXPECT_TRUE(showsTitle(intro));

    game.tap(Point{500, 300});
    EXPECT_FALSE(intro.visible);
    EXPECT_THAT(lists, ElementsAre(SizeIs(43)));
}

TEST(Intro, TapsSkipTheLogoButNotTheWaitForTheAssets) {
    Game game;
    const auto& intro = game.find<IntroView>();
    // The first tap swaps the logo for the title. The others come before any frame has been
    // stepped, so they must not start the game.
    for (int taps = 0; taps < 3; ++taps) {
        game.input().press({500, 300});
        game.input().release({500, 300});
        EXPECT_TRUE(showsTitle(intro));
    }

    game.step();
    EXPECT_TRUE(showsTitle(intro));
    game.tap(Point{500, 300});
    EXPECT_FALSE(intro.visible);
}

}  // namespace
}  // namespace voidhop
