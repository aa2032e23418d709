/*
 * Exercises the tablet map, a strip of level nodes along a wave with one node in focus. Moving the
 * strip changes the focus, the brief follows it, and a tap on the focused node or on the blast-off
 * button launches the level if it is open. Most tests wait after a gesture, because the strip
 * needs time to settle before the brief belongs to the new level.
 */
#include "game/menus/MapScreen.h"
#include "game/resources/Assets.h"
#include "game/view/components/LevelListIpadView.h"

namespace voidhop {
namespace {

using namespace testing;

/// Where the node in focus stands.
constexpr Point CENTRE{512, 274};

struct TabletMap : Test {
    // Ids start at 1 and the vector at 0; at() throws for an id without a node.
    Point placeOf(int id) { return view.levelNodes.at(id - 1)->localToGlobal({}); }

    MapScreen game{TABLET, TWO_FINISHED};
    LevelListIpadView& view = game.find<LevelListIpadView>();
};

TEST_F(TabletMap, OpensOnTheNextLevelWithTheRestLockedAlongTheWave) {
    EXPECT_EQ(placeOf(3), CENTRE);
    // One node further is a fifth of pi along the wave: 170 * sin(36°) is about 99.9, so node 4
    // stands near y = 174.
    EXPECT_NEAR(placeOf(4).y, CENTRE.y - 170 * std::sin(PI / 5), 1e-9);
    EXPECT_EQ(game.briefText("level"), "LEVEL 3");
    EXPECT_EQ(view.brief->alpha, 1);
    for (const auto& node : view.levelNodes) {
        EXPECT_EQ(node->children()[0]->visible, node->id == 3) << "ring of " << node->id;
        EXPECT_EQ(node->children()[2]->visible, node->id > 3) << "lock of " << node->id;
    }
    EXPECT_FALSE(Game::isShown(view.brief->btnClose()));

    game.get<UpdatedUserDataSig>().dispatch(
        {"", std::make_shared<ProgressTable>(ProgressTable{{43, LevelResult{}}})});
    EXPECT_EQ(placeOf(43), CENTRE);
}

TEST_F(TabletMap, OneTapFetchesALevelAndASecondLaunchesIt) {
    game.tap(placeOf(1));
    // The first tap only scrolls the node into focus, so nothing may be launched yet.
    game.wait(1.5);
    EXPECT_EQ(placeOf(1), CENTRE);
    EXPECT_EQ(game.briefText("bestTime"), "00:12.50");

    game.hold(CENTRE, 12);
    EXPECT_TRUE(view.visible) << "a long press is no tap";
    game.tap(CENTRE);
    game.step(3);
    EXPECT_THAT(game.launched, ElementsAre(1));
}

TEST_F(TabletMap, ALockedLevelShowsItsBriefButCannotBeLaunched) {
    game.tap(placeOf(4));
    game.wait(1.5);
    game.tap(CENTRE);
    game.wait(1);

    EXPECT_EQ(game.briefText("element_list"), "ASTEROIDS\n");
    EXPECT_FALSE(view.btnBlastoff().visible);
    EXPECT_THAT(game.launched, IsEmpty());
}

TEST_F(TabletMap, TheLingeringBriefDoesNotLaunchTheLockedLevelThatIsComing) {
    game.drag({500, 100}, {430, 100}, 2);
    // The test depends on the old brief still being up, with the strip already on its way to
    // another level.
    ASSERT_EQ(game.briefText("level"), "LEVEL 3");
    game.tap(view.btnBlastoff());
    game.wait(1);
    EXPECT_THAT(game.launched, IsEmpty());
}

TEST_F(TabletMap, TheBriefIsGoneBetweenTwoLevelsAndAFlickCoastsOn) {
    game.input().press({500, 100});
    // 90 px is half the distance between two nodes, so neither level is in focus.
    game.input().move({410, 100});
    game.wait(0.6);
    EXPECT_EQ(view.selectedLevelID, LevelListIpadView::NO_LEVEL);
    EXPECT_FALSE(Game::isShown(view.btnBlastoff()));

    game.input().move({350, 100});
    game.input().release({350, 100});
    game.wait(5);
    // Level 3 rests at -360. The drags add -150 and the fastest flick coasts about 850 px further,
    // to about -1360; the nearest node is at -1440, level 9.
    EXPECT_EQ(placeOf(9), CENTRE);
    EXPECT_EQ(game.briefText("level"), "LEVEL 9");
}

TEST_F(TabletMap, ASectorLeadsToItsLevels) {
    game.get<ShowSectorListSig>().dispatch({{1, false}, {2, true}});
    game.wait(1);
    EXPECT_EQ(view.statusOf(2), LevelMapView::Status::Locked);

    // In the sector list the same button opens the sector, so the nodes become its levels and no
    // launch is recorded.
    game.tap(view.btnBlastoff());
    EXPECT_EQ(view.levelNodes.size(), 43u);
    EXPECT_THAT(game.launched, IsEmpty());
}

TEST_F(TabletMap, TheCreditsOpenAndClose) {
    game.tap(*view.settingsMenu->btnInfo());
    EXPECT_TRUE(view.settingsMenu->btnCredits().visible);
    game.tap(view.settingsMenu->btnCredits());
    EXPECT_FALSE(view.settingsMenu->btnCredits().visible);
}

TEST_F(TabletMap, ASuspensionLeavesTheLevelAndSilencesTheMusicForItsDuration) {
    const Recording suspensions(game.get<SuspendSig>());
    game.launchLevel(3);
    // An activation without a suspension before it, and a second deactivation in a row, must both
    // be ignored: the signal fires once with true and once with false.
    game.stage().activated.dispatch();
    game.stage().deactivated.dispatch();
    game.stage().deactivated.dispatch();
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(Assets::music_on);

    game.stage().activated.dispatch();
    EXPECT_TRUE(Assets::music_on);
    EXPECT_EQ(view.settingsMenu->checkboxMusic().currentFrame(), Buttons::ON);
    EXPECT_THAT(suspensions, ElementsAre(true, false));

    // Music that was already off before the suspension must stay off after it.
    Assets::enableMusic(false);
    game.stage().deactivated.dispatch();
    game.stage().activated.dispatch();
    EXPECT_FALSE(Assets::music_on);
}

TEST_F(TabletMap, ASuspensionBetweenTwoLevelsCallsTheLaunchOff) {
    game.launchLevel(1);
    game.get<NextLevelRequestedSig>().dispatch(2);
    game.stage().deactivated.dispatch();
    game.stage().activated.dispatch();
    game.wait(1);

    EXPECT_TRUE(view.visible);
    // Level 2 was requested but had not started when the suspension came, and waiting afterwards
    // must not bring it back.
    EXPECT_THAT(game.launched, ElementsAre(1));
}

}  // namespace
}  // namespace voidhop
