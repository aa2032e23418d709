/*
 * Plays levels from the editor and checks what the player sees: cursor, guide, exhaust, camera,
 * gauges and windows. Most input goes through the pointer on the running game, which then steps
 * for a set time or until a condition holds; signals are used where the pointer would not reach.
 * Ship and bodies are compared both as model positions and as sprites on the stage. The last test
 * draws a guide on its own, without a game.
 */
#include "game/resources/Assets.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/space/SpaceFixture.h"
#include "game/view/subcomponents/scene/SpaceAtlasAnim.h"
#include "game/view/subcomponents/space/SpaceBackdrop.h"
#include "game/view/subcomponents/space/SpaceGuide.h"
#include "platform/particles/SpriteEmitter.h"

namespace voidhop {
namespace {

// The asteroid is about 510 from the ship and on the first screen, while home1 lies far beyond its
// right edge, so a flight to the asteroid does not finish the level.
constexpr const char* ONE_HOP = R"([
    {"template": "asteroid01", "x": 700, "y": 400},
    {"template": "home1", "x": 2600, "y": 500},
    {"template": "ship", "x": 200, "y": 500}
])";

using TrialRun = SpaceFixture;

TEST_F(TrialRun, HoldingABodyFliesThereWithGuideJetAndExhaust) {
    play(levelWith(ONE_HOP), /*window=*/true);
    const auto& exhaust = game().find<SpriteEmitter>();
    const auto& guide = game().find<SpaceGuide>();
    const auto& cursor = clipIn(view(), "cursor_target_acquire");
    // Listening has to begin before the press, or a boost animation that ends early in the flight
    // would be missed.
    const Recording boosts(game().find<SpaceAtlasAnim>().completed);

    game().hover({400, 200});
    EXPECT_EQ(cursor.position(), (Point{400, 200}));
    // Frame 1 is for empty space, 3 for a body under the pointer, and 4, further down, for one
    // that is being held as target.
    EXPECT_EQ(cursor.currentFrame(), 1);
    game().hover({700, 400});
    EXPECT_EQ(cursor.currentFrame(), 3);
    EXPECT_EQ(exhaust.numParticles(), 0);

    game().input().press({700, 400});
    game().wait(3);
    game().screenshot("space-flight");
    EXPECT_EQ(cursor.currentFrame(), 4);
    EXPECT_TRUE(guide.visible);
    EXPECT_FALSE(boosts.empty());
    EXPECT_GT(exhaust.numParticles(), 60);
    EXPECT_NEAR((exhaust.source - ship().position()).length(), 40, 5);

    // The button stays down until the ship is caught in orbit. The six seconds that follow let the
    // last particles die out, so the count can be exactly zero.
    ASSERT_TRUE(game().stepUntil([&] { return ship().hasOrbitalParent(); }));
    game().input().release({700, 400});
    game().wait(6);
    EXPECT_FALSE(guide.visible);
    EXPECT_EQ(exhaust.numParticles(), 0);
    EXPECT_TRUE(Game::isShown(clipIn(sprite("asteroid01"), "speedometer_text")));
}

TEST_F(TrialRun, TheShipDoesNotShieldTheBodyItOrbitsAndACometIsNoTarget) {
    play(levelWith(R"([{"template": "asteroid01", "x": 700, "y": 400},
                       {"template": "comet1", "x": 200, "y": 200},
                       {"template": "home1", "x": 2600, "y": 500},
                       {"template": "ship", "x": 580, "y": 400}])"));
    const Recording clicks(game().get<BodyClickedSig>());
    game().tap(onScreen("comet1"));
    EXPECT_TRUE(clicks.empty());
    // The ship's sprite is at the tapped point, yet the click must be reported for the asteroid
    // 120 to its right.
    game().tap(onScreen("ship"));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].target, body("asteroid01"));
}

TEST_F(TrialRun, TheCameraEasesOutToShowShipAndTarget) {
    play(levelWith(R"([{"template": "ship", "x": 500, "y": 900},
                       {"template": "home1", "x": 2000, "y": 1000}])"));
    // A single call moves the zoom by only a sixtieth towards the wider view it needs: from 1 to
    // about 0.983.
    view().zoomTo(sprite("home1"), 1);
    EXPECT_NEAR(camera().zoom(), 1 - 1.0 / 60, 1e-9);

    // The camera goes back to zoom 1 near home1, which is then 100 right of the screen's centre
    // and can be pressed. The ship is 1400 left of the centre, out of sight.
    camera().setView({1900, 1000}, 1);
    EXPECT_FALSE(clipIn(view(), "target_direction").visible);
    game().input().press(onScreen("home1"));
    game().wait(4);
    // The top 60 pixels do not count as visible: 60 + 708 = 768. Ship and target start 1500 apart
    // across, which fits into 1024 only at a zoom below about 0.68.
    const Rect screen{0, 60, 1024, 708};
    EXPECT_TRUE(screen.contains(onScreen("ship")));
    EXPECT_TRUE(screen.contains(onScreen("home1")));
}

TEST_F(TrialRun, TheZoomBarFollowsThePointerAndTheSkyAlwaysFillsTheScreen) {
    Json level = levelWith(ONE_HOP);
    level["settings"]["backgroundParallax"] = 0;
    play(level);
    // The label and the dragger belong to the clip around the zoom bar, so they are reached
    // through its parent.
    const auto& bar = static_cast<Clip&>(*view().zoomBar().parent());
    const auto& sky = game().find<SpaceBackground>();
    const Point grip = Game::centerOf(view().zoomBar());

    game().input().press(grip);
    // The pointer goes down in steps of 5 so that the sky is measured at the zooms in between, not
    // just at the end. Growing the rectangle by a millionth forgives rounding at the screen's
    // edges.
    for (double y = 400; y < 770; y += 5) {
        game().hover({grip.x, y});
        const Rect covered = sky.boundsInParent().grown(1e-6);
        EXPECT_TRUE(covered.contains({0, 0}) && covered.contains({1024, 768})) << camera().zoom();
    }
    game().input().release(grip);
    EXPECT_NEAR(camera().zoom(), 0.2, 1e-9);
    EXPECT_EQ(bar.textField("magnification").text(), "1x");

    // The label is not the zoom itself: 0.2 reads "1x" and 0.5 reads "4x". A tap on the dragger
    // where it stands keeps the zoom only if the dragger has followed this change made from code.
    camera().updateZoom(0.5);
    EXPECT_EQ(bar.textField("magnification").text(), "4x");
    game().tap(bar.clip("dragger"));
    EXPECT_NEAR(camera().zoom(), 0.5, 0.01);
}

TEST_F(TrialRun, RefuellingDrainsTheTankAndLeavesTheShipWhereItWasCarried) {
    Json level = levelWith(R"([{"template": "asteroid_fuel_medium", "x": 500, "y": 400},
                               {"template": "home1", "x": 2600, "y": 500},
                               {"template": "ship", "x": 400, "y": 400}])");
    // With so little fuel at the start there is plenty for the asteroid to give.
    level["settings"]["fuelInitPercent"] = 4;
    play(level, /*window=*/true);
    BodySprite& asteroid = sprite("asteroid_fuel_medium");
    const Clip& contents = clipIn(asteroid, "tank_of_fuel").clip("tankmask");
    // Stage y grows downwards, so a falling level of fuel gives a larger number.
    const auto surface = [&] { return contents.localToGlobal({}).y; };
    ASSERT_TRUE(game().stepUntil([&] { return asteroid.contains(sprite("ship")); }));
    const double fullSurface = surface();
    const Point start = ship().position();

    game().wait(1);
    game().screenshot("space-refuelling");
    // The ray's far end, 175 along its own axis, has to meet the asteroid's centre however the ray
    // is turned.
    const Point beamEnd = clipIn(asteroid, "ray_purple").localToGlobal({-175, 0});
    EXPECT_NEAR((beamEnd - onScreen("asteroid_fuel_medium")).length(), 0, 1e-6);

    Point carried;
    // While it refuels, the ship's sprite is inside the asteroid's. Its place is noted at each
    // step, so `carried` ends up as the last one before release, and the ship must fly on from
    // there without a jump.
    ASSERT_TRUE(game().stepUntil([&] {
        if (!asteroid.contains(sprite("ship"))) return true;
        carried = camera().toLevel(onScreen("ship"));
        return false;
    }));
    EXPECT_GT(surface(), fullSurface + 50);
    EXPECT_GT((carried - start).length(), 30);
    EXPECT_LT((carried - ship().position()).length(), 6);
    EXPECT_EQ(clipIn(view(), "fuel_indicator").textField("fuel_value").text(),
              numberText(std::floor(ship().fuel)));
}

TEST_F(TrialRun, AWinClaimsNoRecordOffersNoNextLevelAndLeadsBackToTheViewThatWasEdited) {
    edit(levelWith(R"([{"template": "home1", "x": 700, "y": 400},
                       {"template": "ship", "x": 300, "y": 450}])"),
         /*window=*/true);
    // The view moves by (400, 50), which is what the camera must return to at the end. The trial
    // does not start from it: home1 is pressed at its own (700, 400), though the drag had taken it
    // to (1100, 450).
    game().drag({100, 100}, {500, 150}, 2);
    startTrial();

    game().input().press({700, 400});
    ASSERT_TRUE(game().stepUntil([&] { return sprite("home1").contains(sprite("ship")); }));
    // Long enough for docking to be under way, but before the window with the result appears.
    game().wait(0.8);
    game().screenshot("space-docking");
    EXPECT_FALSE(game().find<SpriteEmitter>().emitting());
    ASSERT_TRUE(game().stepUntil([&] { return windows().completeMenu.visible; }));
    game().input().release({700, 400});
    game().wait(5);
    game().screenshot("space-complete");
    EXPECT_GT(clipIn(sprite("home1"), "rameno").width(), 0) << "the grip stays closed";
    EXPECT_FALSE(windows().completeMenu.btnNextLevel().visible);
    // Level 1 has no best time yet, and a trial stores none.
    EXPECT_EQ(clipIn(view(), "complete_window").textField("highScoreLabel").text(), "LEVEL 1");
    EXPECT_TRUE(game().stage().showsPointer);

    // In a trial this button leads to the editor: updates stop, and the ship is back at its
    // record's point.
    game().tap(windows().completeMenu.btnBackToMap());
    EXPECT_FALSE(view().updatesEnabled());
    EXPECT_EQ(camera().offset(), (Point{400, 50}));
    EXPECT_EQ(sprite("ship").position(), (Point{300, 450}));
}

TEST_F(TrialRun, RunningOutOfOxygenWarnsFailsAndCanBeRestarted) {
    Json level = levelWith(ONE_HOP);
    level["settings"]["oxygenTotal"] = 2;
    play(level);
    const Clip& gauge = clipIn(view(), "oxygen_indicator");
    EXPECT_EQ(gauge.currentFrame(), 1);
    game().wait(0.6);
    EXPECT_EQ(gauge.currentFrame(), 2);
    // The full bar is 128 wide for 2 units of oxygen; with 1.4 left it would be 89.6.
    EXPECT_NEAR(gauge.clip("maskbar").width(), 128 * ship().oxygenLeft / 2, 3);

    ASSERT_TRUE(game().stepUntil([&] { return windows().endMenu.visible; }));
    game().tap(windows().endMenu.btnRestart());
    EXPECT_FALSE(windows().showsResult());
    EXPECT_FALSE(view().paused());
}

TEST_F(TrialRun, PausingCutsTheExhaustAndLeavingClosesTheMenuAndSilencesTheEngine) {
    play(levelWith(ONE_HOP), /*window=*/true);
    const auto& exhaust = game().find<SpriteEmitter>();
    PauseWindow& menu = windows().pauseMenu;
    // home1 is off the screen, so the target is set by signal instead of by a press.
    game().get<ChangeTargetSig>().dispatch({body("home1")});
    game().wait(2);
    ASSERT_TRUE(exhaust.emitting());

    game().tap(menu.btnPause());
    game().screenshot("space-paused");
    EXPECT_TRUE(menu.shown());
    EXPECT_FALSE(exhaust.emitting());

    // Held from the first run, so that the volume of this very channel can still be read after the
    // level has been left and started again.
    const auto burn = Assets::loopChannels.at("snd_raketa_zazeh_prubeh");
    game().get<RestartLevelSig>().dispatch(false);
    EXPECT_EQ(exhaust.numParticles(), 0);
    startTrial();
    // The pointer still rests on the pause button from the tap; it has to leave before the button
    // can show its OFF frame.
    game().hover(SCREEN_CENTER);
    game().wait(2);
    EXPECT_FALSE(menu.shown());
    EXPECT_EQ(menu.btnPause().currentFrame(), Buttons::OFF);
    EXPECT_FALSE(exhaust.emitting());
    EXPECT_EQ(burn->transform.volume, 0);
}

TEST_F(TrialRun, AWormholeScrollsToItsExitAndACheckpointBringsTheShipBack) {
    // The second wormhole has its own `object_id`, because `body` would find the first one for
    // "wormhole1". It names no target, so the way leads from 1 to 2 only.
    play(levelWith(R"([
        {"template": "asteroid01", "x": 200, "y": 400},
        {"template": "wormhole1", "x": 700, "y": 400, "id": "1", "target": "2"},
        {"template": "wormhole1", "object_id": "exit", "x": 2200, "y": 1200, "id": "2"},
        {"template": "hypernova1", "x": 2100, "y": 800},
        {"template": "home1", "x": 2700, "y": 1700},
        {"template": "ship", "x": 320, "y": 400}])"),
         /*window=*/true);
    const Recording exits(game().get<ShipReappearedSig>());
    game().input().press(onScreen("wormhole1"));
    ASSERT_TRUE(game().stepUntil([&] { return !exits.empty(); }));
    game().screenshot("space-wormhole");
    // The exit is far outside the first screen, so finding it within 12 of the centre shows that
    // the camera has moved there by the time the ship reappears.
    EXPECT_LT((onScreen("exit") - SCREEN_CENTER).length(), 12);
    game().input().release(SCREEN_CENTER);

    game().tap(windows().pauseMenu.btnPause());
    game().tap(windows().pauseMenu.btnCheckpoint());
    EXPECT_FALSE(view().paused());
    // The ship set out 120 right of asteroid01; within 150 of it means back at the start and not
    // at the exit.
    EXPECT_LT((sprite("ship").position() - Point{200, 400}).length(), 150);
}

TEST_F(TrialRun, ALessonRunsOnlyInTheTrial) {
    edit(simpleLevel(), /*window=*/true);
    EXPECT_EQ(view().tutorialLayer->tutorial(), nullptr);
    startTrial();
    game().wait(1);
    game().screenshot("space-lesson");
    ASSERT_NE(view().tutorialLayer->tutorial(), nullptr);
    EXPECT_GT(view().tutorialLayer->tutorial()->currentFrame(), 1);
}

TEST(SpaceGuide, AnArcRunsTheWayItsOrbitTurnsAndThenOnToTheTarget) {
    // The sign of a radius is the direction of the turn, positive for clockwise. The first two
    // cases test the way round the first orbit. The last two differ only in the sign of `r2` and
    // test on which side the line reaches the target at (0, 500): at x = 50 or at x = -50.
    const struct {
        double r1, r2;
        Point on, off;
    } cases[] = {
        {100, 50, {0, -100}, {0, 100}},
        {-100, -50, {0, 100}, {0, -100}},
        {100, 50, {50, 500}, {-50, 500}},
        {100, -50, {-50, 500}, {50, 500}},
    };
    for (const auto& [r1, r2, on, off] : cases) {
        SpaceGuide guide;
        // From the left of the orbit to its right: over the top if clockwise.
        guide.draw({{}, {0, 500}, r1, r2, 1.5 * PI, 0.5 * PI, PathGuideVO::KIND_ARCLINE});
        EXPECT_TRUE(guide.graphics.covers(on)) << r1 << " " << r2;
        EXPECT_FALSE(guide.graphics.covers(off)) << r1 << " " << r2;
    }
}

}  // namespace
}  // namespace voidhop
