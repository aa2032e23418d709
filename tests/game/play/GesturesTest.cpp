/*
 * Drives touches, wheel and pinches against one level and checks which of them pick a target for
 * the ship and which move the camera. The shared fixture launches the level but does not press
 * start, so a test that needs a flying ship calls pressStart() itself. Positions are mostly taken
 * from the screen before a gesture and compared with the same level point afterwards. The last
 * test stands apart with its own level, as it needs an open pause menu.
 */
#include "PlayFixture.h"
#include "game/view/subcomponents/gpu/GpuPathGuide.h"
#include "game/view/subcomponents/gpu/sprites/OrbitRings.h"

namespace voidhop {
namespace {

constexpr Point EMPTY_SPACE{500, 650};

class Gestures : public testing::Test {
protected:
    Gestures() {
        writeFixture(R"([
            {"template": "asteroid01", "object_id": "rock", "x": 1000, "y": 1000},
            {"template": "apple", "x": 1000, "y": 1000},
            {"template": "dustfield1", "x": 1000, "y": 1000},
            {"template": "home1", "object_id": "home", "x": 2500, "y": 1000}])");
        game.launchLevel(LEVEL);
    }

    void moveFinger(long finger, Point to) {
        // A move is followed by a frame before anything is checked, whereas the tests read the
        // effect of a press or release straight away.
        game.input().move(to, finger);
        game.step();
    }

    PlayedGame game;
    // Members are initialised in the order they are declared, so this has to stay below game.
    Camera& camera = game.camera();
};

TEST_F(Gestures, ABodyIsTheTargetForAsLongAsItIsHeld) {
    game.pressStart();
    const Point cameraBefore = camera.offset();
    // The reach is 150 and excludes its end: 149 from the centre picks the rock, while 150, tried
    // last, does not.
    const Point justInReach = game.onScreen("rock") + Point{0, 149};

    game.input().press(justInReach);
    // The finger slides right off the rock. The target must survive this, and the slide must not
    // pan the camera either.
    moveFinger(Input::MOUSE, EMPTY_SPACE);
    EXPECT_EQ(game.ship().getTargetBody(), game.body("rock"));
    EXPECT_TRUE(Game::isShown(game.find<GpuPathGuide>()));
    EXPECT_TRUE(game.find<OrbitRings>().active());
    EXPECT_EQ(camera.offset(), cameraBefore);

    game.input().release(EMPTY_SPACE);
    EXPECT_FALSE(game.ship().getTargetBody());
    EXPECT_FALSE(Game::isShown(game.find<GpuPathGuide>()));
    EXPECT_FALSE(game.find<OrbitRings>().active());

    game.input().press(justInReach + Point{0, 1});
    EXPECT_FALSE(game.ship().getTargetBody());
}

TEST_F(Gestures, TheOrbitedBodyStaysLitAfterTheFingerLifts) {
    game.pressStart();
    flyInto(game, "rock");
    EXPECT_TRUE(game.find<OrbitRings>().active());
    game.holdBody("home");
    ASSERT_TRUE(game.stepUntil([&] { return !game.ship().hasOrbitalParent(); }));
    // The rings found are the rock's: home is being held by now, and still these are dark.
    EXPECT_FALSE(game.find<OrbitRings>().active());
}

TEST_F(Gestures, BeforeTheStartABodyOnlyPans) {
    const Recording targets(game.get<ChangeTargetSig>());
    const Point rock = game.onScreen("rock");
    game.drag(rock, rock + Point{-100, 40}, 4);
    EXPECT_THAT(game.onScreen("rock"), IsNear(rock + Point{-100, 40}, 1e-9));
    EXPECT_TRUE(targets.empty());
}

TEST_F(Gestures, TheBorderLimitsTheViewAndCentresASmallLevel) {
    game.drag(EMPTY_SPACE, EMPTY_SPACE + Point{5000, -5000}, 2);
    // The level's lower left corner can be dragged 250 into the view from both edges, and no
    // further.
    EXPECT_EQ(camera.toScreen({0, 2000}), (Point{250, 768 - 250}));

    // Each notch takes four of the fifteen steps between zoom 1 and 0.2, so five notches ask for
    // twenty and are stopped at 0.2. The 3000 by 2000 level is then 600 by 400, smaller than the
    // stage, and stays centred despite the drag.
    for (int notch = 0; notch < 5; ++notch) game.input().wheel(EMPTY_SPACE, -3);
    game.drag(EMPTY_SPACE, {}, 2);
    EXPECT_EQ(camera.zoom(), 0.2);
    EXPECT_THAT(camera.toScreen({1500, 1000}), IsNear(Point{512, 384}, 1e-9));
}

TEST_F(Gestures, TheWheelZoomsAboutThePointer) {
    const Point rock = game.onScreen("rock");
    game.input().wheel(rock, -3);
    EXPECT_NEAR(camera.zoom(), 1 - 4 * 0.8 / 15, 1e-9);
    game.input().wheel(rock, 3);
    EXPECT_NEAR(camera.zoom(), 1 - 0.8 / 15, 1e-9);
    EXPECT_THAT(game.onScreen("rock"), IsNear(rock, 1e-6));
}

TEST_F(Gestures, APinchZoomsAboutItsFirstMidpointAndTheLastFingerDragsOnWithoutAJump) {
    game.pressStart();
    const Point underMidpoint = camera.toLevel({500, 650});
    game.input().press({400, 650}, 1);
    game.input().press({600, 650}, 2);
    moveFinger(2, {540, 650});
    // The fingers were 200 apart and are now 140, and 140 / 200 = 0.7. Their midpoint has moved to
    // 470, but the zoom keeps to the first one at 500.
    EXPECT_NEAR(camera.zoom(), 0.7, 1e-9);
    EXPECT_THAT(camera.toScreen(underMidpoint), IsNear(Point{500, 650}, 1e-6));

    game.input().release({400, 650}, 1);
    // The remaining finger goes from 540 to 530, so the view follows by 10, from 500 to 490.
    moveFinger(2, {530, 650});
    EXPECT_THAT(camera.toScreen(underMidpoint), IsNear(Point{490, 650}, 1e-6));
}

TEST_F(Gestures, APinchFromOnePointBeginsWhenTheFingersPart) {
    game.input().press(EMPTY_SPACE, 1);
    game.input().press(EMPTY_SPACE, 2);
    // Two fingers on one point have no distance to divide by. The first distance above zero, 100,
    // becomes the base and leaves the zoom at 1; 50 then gives 0.5.
    moveFinger(2, EMPTY_SPACE + Point{100, 0});
    EXPECT_EQ(camera.zoom(), 1);
    moveFinger(2, EMPTY_SPACE + Point{50, 0});
    EXPECT_EQ(camera.zoom(), 0.5);
}

TEST_F(Gestures, JunkLagsBehindAPanByItsParallax) {
    const DisplayObject& junk = *game.findAll<BodySpriteBase>().front();
    const Point before = junk.localToGlobal({});
    game.drag(EMPTY_SPACE, EMPTY_SPACE - Point{100, 0}, 2);
    // A drag of 100 moves the junk by 30, a parallax of 0.3.
    EXPECT_THAT(junk.localToGlobal({}), IsNear(before - Point{30, 0}, 1e-6));
}

TEST_F(Gestures, TheHomeIndicatorPointsToAHomeOffScreen) {
    const DisplayObject& indicator = *game.hud().homeIndicator;
    EXPECT_TRUE(indicator.visible);
    // Home lies level with the middle of the view and far to the right, so the arrow sits 60
    // inside the right edge. A turn of PI / 2 pointing right means that zero points up.
    EXPECT_EQ(indicator.position(), (Point{1024 - 60, 384}));
    EXPECT_NEAR(indicator.rotation, PI / 2, 1e-9);

    game.drag(EMPTY_SPACE, EMPTY_SPACE - Point{1400, 0}, 2);
    EXPECT_FALSE(indicator.visible);
}

TEST_F(Gestures, AWiderStageMovesTheButtonsAndTheWindows) {
    game.stage().setSize(1400, 768);
    EXPECT_EQ(game.hud().pauseButton->boundsInParent().right(), 1390);
    EXPECT_EQ(game.hud().pauseFade->width(), 1400);
    EXPECT_THAT(Game::centerOf(game.windows().endMenu), IsNear(Point{700, 384}, 1));
}

TEST(UnderThePauseMenu, ATouchInItsCornerIsIgnoredAndOneElsewhereStillCounts) {
    writeFixture(ROCK_AND_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    Recording changes(game.get<ChangeTargetSig>());
    const auto targetOfTap = [&](Point at) {
        changes.clear();
        game.tap(at);
        // The first change belongs to the press, as the list was emptied just before. Null stands
        // for a tap that changed no target.
        return changes.empty() ? nullptr : changes.front().target;
    };
    // Within the home's reach, between the menu's two panels.
    const Point besideThePanels{1018, 315};
    // This has to hold before the menu opens; otherwise the null expected afterwards would prove
    // nothing.
    ASSERT_EQ(targetOfTap(besideThePanels), game.body("home"));

    game.tap(*game.hud().pauseButton);
    EXPECT_EQ(targetOfTap(besideThePanels), nullptr);
    EXPECT_EQ(targetOfTap(game.onScreen("rock")), game.body("rock"));
}

}  // namespace
}  // namespace voidhop
