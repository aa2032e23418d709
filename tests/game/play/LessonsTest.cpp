/*
 * Plays the levels that come with a lesson and checks when its labels, arrows and frames appear,
 * move and go away. The lesson belongs to the level number, so the later tests replace the level's
 * bodies under the same number and keep the object id that the lesson refers to. Progress is read
 * from the lesson's current frame, reached by really flying the ship.
 */
#include "PlayFixture.h"

namespace voidhop {
namespace {

tutorial1& lesson(PlayedGame& game) {
    // Asked for afresh at each check, so that no reference is kept across a restart or a
    // checkpoint.
    return *game.scene().tutorialLayer->tutorial();
}

TEST(Lessons, TheFirstLabelsTheShipUntilItMovesAndEndsAtHome) {
    PlayedGame game;
    game.startLevel(1);
    game.wait(1);
    const Clip& label = game.find<Clip>("spdLabel");
    EXPECT_TRUE(Game::isShown(label));
    EXPECT_THAT(label.localToGlobal({}), IsNear(game.onScreen("ship-1") + Point{0, 40}, 1));

    game.holdBody("home-862");
    ASSERT_TRUE(game.stepUntil([&] { return !label.visible; }));
    ASSERT_TRUE(game.stepUntil([&] { return lesson(game).currentFrame() == 5; }));
    EXPECT_TRUE(game.ship().hasOrbitalParent());
    game.letGo();

    game.tap(*game.hud().pauseButton);
    // The second tap closes the menu again, so the lesson has been through a whole pause and
    // resume.
    game.tap(*game.hud().pauseButton);
    EXPECT_EQ(lesson(game).currentFrame(), 5) << "a pause must not start it over";

    game.tap(*game.hud().restoreButton);
    game.wait(1);
    EXPECT_TRUE(Game::isShown(game.find<Clip>("spdLabel")));
    game.pressKey(key::BACK);
    EXPECT_TRUE(game.findAll<tutorial1>().empty());
}

TEST(Lessons, TheSecondFollowsTheCameraAndSpeaksTheDevicesLanguage) {
    // Set before the game is built, so that its texts can come up in German.
    Device::current().language = "de";
    PlayedGame game;
    game.startLevel(2);
    game.input().wheel({300, 300}, -1);
    EXPECT_THAT(game.find<Clip>("target_cursor").localToGlobal({}),
                IsNear(game.onScreen("asteroid-5"), 0.01));
    // This clip keeps to the screen: its local {10, 20} is still at {10, 20} after the zoom, while
    // the cursor above follows the asteroid.
    EXPECT_THAT(game.find<Clip>("fixed").localToGlobal({10, 20}), IsNear(Point{10, 20}, 0.01));
    EXPECT_THAT(game.findAll<TextField>(),
                testing::Contains(testing::Property(&TextField::text, "SAUERSTOFF")));

    flyInto(game, "asteroid-5");
    game.wait(1);
    EXPECT_THAT(lesson(game).currentFrame(), testing::AnyOf(5, 6));
    flyInto(game, "home-291");
    EXPECT_EQ(lesson(game).currentFrame(), 8);
}

TEST(Lessons, OneGivesWayToTheFailedWindowAndIsBackAfterACheckpoint) {
    writeFixture(R"([{"template": "asteroid01", "object_id": "asteroid-5", "x": 750, "y": 1000},
                     {"template": "blackhole1", "object_id": "hole", "x": 1200, "y": 1000}])",
                 "{}", 2);
    PlayedGame game;
    game.startLevel(2);
    // Entering this orbit gives the checkpoint that the failed window offers later.
    flyInto(game, "asteroid-5");
    game.holdBody("hole");
    ASSERT_TRUE(game.stepUntil([&] { return game.lost(); }));
    game.letGo();
    EXPECT_FALSE(Game::isShown(lesson(game)));

    game.tap(game.windows().endMenu.btnCheckpoint());
    EXPECT_TRUE(Game::isShown(lesson(game)));
}

TEST(Lessons, TheThirdPointsHomeOnceTheShipIsFastEnough) {
    writeFixture(
        R"([{"template": "asteroid21", "object_id": "asteroid-391", "x": 800, "y": 1000}])",
        R"({"fuelBurnRate": 1})", 4);
    PlayedGame game;
    game.startLevel(4);
    game.holdBody("asteroid-391");
    ASSERT_TRUE(game.stepUntil([&] { return game.ship().velocitySize() > 9; }));
    // A speed above 9 is not yet enough for the hint; it appears together with the arrows, at
    // about 12.
    EXPECT_FALSE(game.find<Clip>("i2").visible);

    ASSERT_TRUE(game.stepUntil([&] { return game.find<Clip>("i1_arrows").visible; }));
    EXPECT_TRUE(game.find<Clip>("i2").visible);
    // The bar is full at 15, so a speed of 12 scales it to 0.8. The tolerance of 0.02 allows up to
    // 12.3, the same span as the text pattern below.
    EXPECT_NEAR(game.find<Clip>("bar").scaleX, 12.0 / 15, 0.02);
    EXPECT_THAT(game.find<TextField>("current_speed_text").text(),
                testing::MatchesRegex(R"(12(\.[1-3])?)"));
}

}  // namespace
}  // namespace voidhop
