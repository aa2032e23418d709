/*
 * Takes levels through their whole course: waiting for start, countdown, flight, pause, win or
 * loss, and then restart, checkpoint, next level or the way back to the map. The tests press the
 * real buttons and judge the outcome by windows, sounds and recorded signals. Whether the world is
 * moving is told by runs(), which looks at the oxygen supply. A Recording is created just before
 * the part of the flow it should observe, so that earlier signals do not count.
 */
#include "PlayFixture.h"
#include "game/model/PlayerModel.h"
#include "game/resources/Assets.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"

namespace voidhop {
namespace {

using testing::ElementsAre;

std::string textOf(const Container& window, const char* field) {
    // The text fields sit in a clip that is the window's first child. The cast is to a reference,
    // so another kind of child throws instead of giving null.
    return dynamic_cast<Clip&>(*window.children().front()).textField(field).text();
}

/// Whether the world moves on from frame to frame.
bool runs(PlayedGame& game) {
    // Oxygen drains with every world update, which makes it a clock for the simulation. Asking
    // moves a running game on by two frames.
    const double oxygen = game.ship().oxygenLeft;
    game.step(2);
    return game.ship().oxygenLeft < oxygen;
}

TEST(LevelFlow, WaitsDimmedForStartAndCountsDownAloud) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.launchLevel(LEVEL);
    const Recording started(game.get<LevelStartedSig>());
    // Five seconds without a touch show that the countdown does not begin by itself.
    game.wait(5);
    EXPECT_TRUE(game.hud().pauseFade->visible);
    EXPECT_FALSE(runs(game));

    game.tap(game.windows().countdown.btnStart());
    for (const char* sound : {"snd_countdown_3", "snd_countdown_2", "snd_countdown_1"}) {
        EXPECT_TRUE(heard(sound)) << sound;
        EXPECT_FALSE(heard("snd_blast_off"));
        // Each count has to follow the last within 31 frames. The blast-off is checked before the
        // step, so it may not come ahead of any of the three numbers.
        game.step(31);
    }
    EXPECT_TRUE(heard("snd_blast_off"));

    ASSERT_TRUE(game.stepUntil([&] { return !started.empty(); }, 2));
    EXPECT_FALSE(game.hud().pauseFade->visible);
    EXPECT_TRUE(runs(game));
}

TEST(LevelFlow, ThePauseMenuHoldsTheCountdownAndRestartSkipsIt) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.launchLevel(LEVEL);
    const Recording pauses(game.get<PauseLevelSig>());
    const Recording started(game.get<LevelStartedSig>());

    game.tap(game.windows().countdown.btnStart());
    game.tap(*game.hud().pauseButton);
    // Longer than the whole countdown, which must still be there when the menu closes.
    game.wait(6);
    game.tap(*game.hud().pauseButton);
    EXPECT_TRUE(Game::isShown(game.windows().countdown));
    EXPECT_TRUE(game.hud().pauseFade->visible);

    game.tap(*game.hud().restoreButton);
    EXPECT_TRUE(runs(game));
    // Time enough for the abandoned countdown to have run out; if restart left it going, it would
    // send its started signal into a level already under way.
    game.wait(6);
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(started.empty());
    flyHome(game);
}

TEST(LevelFlow, ASlowFrameStepsTheWorldByOneFrameOnly) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    const Recording steps(game.get<UpdateWorldSig>());
    game.application().step(3 * Clock::FRAME_MS);
    // Three frames' worth of milliseconds give one update of size 1, so a slow machine slows the
    // game down instead of making the ship leap.
    EXPECT_THAT(steps, ElementsAre(1));
}

TEST(LevelFlow, AWinShowsTheAwardAndIsStored) {
    // No flight takes 0 seconds, so gold is out of reach, and one under 60 earns silver. The award
    // box then shows what is still to be won: gold, with its limit of one checkpoint.
    writeFixture(NEAR_HOME, R"({"silverTime": 60, "goldTime": 0, "goldCheckpoints": 1})");
    PlayedGame game;
    game.startLevel(LEVEL);
    flyHome(game);

    const CompleteGameWindow& window = game.windows().completeMenu;
    EXPECT_TRUE(heard("snd_docking"));
    EXPECT_TRUE(game.sprite("home").contains(game.sprite("ship")));
    EXPECT_EQ(game.get<PlayerModel>().getAward(LEVEL), ScoreVO::AWARD_SILVER);
    EXPECT_EQ(textOf(window, "highScoreLabel"), "LEVEL 7\nNEW HIGH SCORE");
    EXPECT_EQ(textOf(window, "checkpoints"), "CHECKPOINT USED: 0");
    const Clip& box = game.find<Clip>("awardBox");
    EXPECT_EQ(box.clip("award").currentFrame(), ScoreVO::AWARD_GOLD);
    EXPECT_EQ(box.textField("checkpoints").text(), "CHECKPOINT USED: 1x");

    game.tap(window.btnRestart());
    // Idling makes the second flight slower than the first, so the high score line must be missing
    // this time.
    game.wait(20);
    flyHome(game);
    EXPECT_EQ(textOf(window, "highScoreLabel"), "LEVEL 7");
}

TEST(LevelFlow, GoldOnTheLastLevelOffersNothingFurther) {
    // A quick flight is within the 60 seconds for gold, and no level follows 999, so neither a
    // better award nor a next level is offered.
    writeFixture(NEAR_HOME, R"({"goldTime": 60})", 999);
    PlayedGame game;
    game.startLevel(999);
    flyHome(game);
    EXPECT_FALSE(Game::isShown(game.find<Clip>("awardBox")));
    EXPECT_FALSE(Game::isShown(game.windows().completeMenu.btnNextLevel()));
}

struct Loss {
    const char* failType;
    /// The ship flies at "goal".
    const char* bodies;
    const char* settings = "{}";
    // Shared by the losses that give no text of their own; running out of oxygen is the one that
    // does.
    const char* text = "YOU GOT LOST IN SPACE";
};

// The ship starts at x 500. The hypernova's countdown of 2 ends before the ship has covered the
// 700 to it, the comet stands between ship and goal, and 2 seconds of oxygen do not reach home.
// The border goal is outside the level and would be off screen in the usual view centred on 800,
// hence the cameraX setting.
const Loss LOSSES[] = {
    {ScoreVO::FAIL_BLACKHOLE,
     R"([{"template": "blackhole1", "object_id": "goal", "x": 900, "y": 1000}])"},
    {ScoreVO::FAIL_HYPERNOVA,
     R"([{"template": "hypernova1", "object_id": "goal", "x": 1200, "y": 1000, "countdown": 2}])"},
    {ScoreVO::FAIL_COMET,
     R"([{"template": "comet1", "x": 700, "y": 1000, "headSize": 120},
         {"template": "home1", "object_id": "goal", "x": 1200, "y": 1000}])"},
    {ScoreVO::FAIL_BORDER,
     R"([{"template": "asteroid01", "object_id": "goal", "x": -200, "y": 1000}])",
     R"({"cameraX": 0, "fuelBurnRate": 1})"},
    {ScoreVO::FAIL_OXYGEN, R"([{"template": "home1", "object_id": "goal", "x": 1200, "y": 1000}])",
     R"({"oxygenTotal": 2})", "OUT OF OXYGEN"},
};

using LevelLost = testing::TestWithParam<Loss>;

TEST_P(LevelLost, SaysWhyFallsSilentAndCanBeTriedAgain) {
    writeFixture(GetParam().bodies, GetParam().settings);
    PlayedGame game;
    game.startLevel(LEVEL);
    const Recording failures(game.get<LevelFailedSig>());
    game.holdBody("goal");
    ASSERT_TRUE(game.stepUntil([&] { return game.lost(); }));
    game.letGo();

    const EndGameWindow& window = game.windows().endMenu;
    EXPECT_EQ(failures.at(0).failType, GetParam().failType);
    EXPECT_EQ(textOf(window, "label"), GetParam().text);
    // No orbit was entered on the way, so there is no checkpoint to go back to.
    EXPECT_FALSE(Game::isShown(window.btnCheckpoint()));
    // Gives the engine time to finish its shutdown before the loop is checked.
    game.wait(1.5);
    EXPECT_FALSE(loopIsAudible("snd_raketa_zazeh_prubeh"));

    game.tap(window.btnRestart());
    EXPECT_FALSE(game.lost());
    EXPECT_THAT(game.ship().position(), IsNear(Point{500, 1000}, 1));
    EXPECT_TRUE(runs(game));
}

INSTANTIATE_TEST_SUITE_P(EachWay, LevelLost, testing::ValuesIn(LOSSES));

TEST(LevelFlow, ThePauseMenuStopsTheLevelAndSwitchesTheSound) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    const PauseWindow& menu = game.windows().pauseMenu;
    const Recording saves(game.get<SaveSettingsSig>());

    game.tap(*game.hud().pauseButton);
    EXPECT_FALSE(runs(game));
    EXPECT_EQ(game.find<TextField>("caption").text(), "LEVEL 7 PAUSED!");

    game.hover(Game::centerOf(menu.btnRestart()));
    EXPECT_EQ(menu.btnRestart().currentFrame(), 2);
    EXPECT_TRUE(heard("snd_map_menu_on_mouse_over"));
    // Tapping here also takes the pointer off the restart button, which falls back to its first
    // frame.
    game.tap(menu.btnCheckpoint());
    EXPECT_EQ(menu.btnRestart().currentFrame(), 1);
    EXPECT_TRUE(menu.shown()) << "there is no checkpoint yet";

    game.tap(menu.checkboxMusic());
    EXPECT_FALSE(Assets::music_on);
    // Effects are still on when the music is switched off, so the click sounds. Switching the
    // effects off silences their own click, and heard() has already forgotten the first one.
    EXPECT_TRUE(heard("snd_map_menu_on_mouse_press_TURN_OFF"));
    game.tap(menu.checkboxSfx());
    EXPECT_EQ(menu.checkboxSfx().currentFrame(), 1);
    EXPECT_FALSE(heard("snd_map_menu_on_mouse_press_TURN_OFF"));
    // One save for each of the two switches.
    EXPECT_EQ(saves.size(), 2u);

    game.tap(*game.hud().pauseButton);
    EXPECT_FALSE(game.hud().pauseFade->visible);
    EXPECT_TRUE(runs(game));
}

TEST(LevelFlow, ThePauseMenuLeavesAResultWindowAlone) {
    writeFixture(ROCK_AND_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    flyInto(game, "rock");
    flyHome(game);
    const Recording pauses(game.get<PauseLevelSig>());
    const auto resultBounds = [&] { return game.windows().completeMenu.boundsInParent(); };
    // A copy taken before the menu opens, to compare with once it has closed.
    const Rect centred = resultBounds();

    game.tap(*game.hud().pauseButton);
    const PauseWindow& menu = game.windows().pauseMenu;
    // The orbit round the rock did leave a checkpoint, but after a win it can no longer be used.
    EXPECT_FALSE(menu.btnCheckpoint().mouseEnabled);
    EXPECT_GT(resultBounds().x, 0);
    // The result moves aside to fit between the left edge of the stage and the menu.
    EXPECT_LT(resultBounds().right(), menu.pauseMenuMC().clip("menu").localToGlobal({}).x);
    game.tap(*game.hud().pauseButton);
    EXPECT_TRUE(game.won());
    EXPECT_EQ(resultBounds(), centred);
    // The fade now belongs to the result window, so closing the pause menu must not remove it.
    EXPECT_TRUE(game.hud().pauseFade->visible);
    EXPECT_TRUE(pauses.empty());
}

TEST(LevelFlow, ACheckpointTakesUpALostLevel) {
    writeFixture(R"([{"template": "asteroid01", "object_id": "rock", "x": 750, "y": 1000},
                     {"template": "blackhole1", "object_id": "hole", "x": 1200, "y": 1000}])");
    PlayedGame game;
    game.startLevel(LEVEL);
    const Recording checkpoints(game.get<SaveCheckpointSig>());
    flyInto(game, "rock");
    game.holdBody("hole");
    ASSERT_TRUE(game.stepUntil([&] { return game.lost(); }));
    game.letGo();

    game.tap(game.windows().endMenu.btnCheckpoint());
    EXPECT_FALSE(game.lost());
    // The recorded signal holds the place that was saved; the sprite has to return there, not to
    // the level's start.
    EXPECT_THAT(game.sprite("ship").position(),
                IsNear(Point{checkpoints.at(0).x, checkpoints.at(0).y}, 5));
    EXPECT_FALSE(game.ship().getTargetBody());
    EXPECT_TRUE(runs(game));
}

TEST(LevelFlow, ACheckpointFreesTheShipFromTheGripAndGivesBackTheControls) {
    writeFixture(ROCK_AND_HOME, R"({"fuelBurnRate": 1})");
    PlayedGame game;
    game.startLevel(LEVEL);
    const Recording dockings(game.get<DockShipSig>());
    flyInto(game, "rock");
    flyInto(game, "home");
    // Docking comes before the win, so the ship is caught in the grip with the level not yet
    // finished.
    ASSERT_TRUE(game.stepUntil([&] { return !dockings.empty(); }));

    game.tap(*game.hud().pauseButton);
    game.tap(game.windows().pauseMenu.btnCheckpoint());
    // While docked, the sprite rides in the planet's turning layer. It matches the model's
    // position on screen only if it has been taken out of there.
    EXPECT_THAT(game.onScreen("ship"),
                IsNear(game.camera().toScreen(game.ship().position()), 0.01));
    flyHome(game);
    EXPECT_EQ(textOf(game.windows().completeMenu, "checkpoints"), "CHECKPOINT USED: 1");
}

TEST(LevelFlow, NextLevelWaitsForStartOnANewCanvas) {
    writeFixture(NEAR_HOME);
    writeFixture(ROCK_AND_HOME, "{}", LEVEL + 1);
    PlayedGame game;
    game.startLevel(LEVEL);
    flyHome(game);
    const auto oddMusic = Assets::music;
    // A weak pointer does not keep the canvas alive, so its expiry shows that nothing else still
    // holds the old one.
    const auto oldCanvas = GpuCanvas::gpuCanvas->weak_from_this();
    const Recording levels(game.get<RestartedLevelSig>());

    game.tap(game.windows().completeMenu.btnNextLevel());
    ASSERT_TRUE(game.stepUntil([&] { return !levels.empty(); }, 1));
    EXPECT_EQ(levels[0].id, LEVEL + 1);
    EXPECT_TRUE(oldCanvas.expired());
    EXPECT_NE(Assets::music, oddMusic);
    EXPECT_FALSE(game.won());
    game.pressStart();
    // The rock exists only in the second level, so reaching it proves that the new level was
    // loaded and can be played.
    flyInto(game, "rock");
}

TEST(LevelFlow, EveryWayBackToTheMapLeavesNothingBehind) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    const std::function<void()> waysOut[] = {
        [&] { game.pressKey(key::BACK); },
        [&] { game.get<SuspendSig>().dispatch(true); },
        [&] {
            game.tap(*game.hud().pauseButton);
            game.tap(game.windows().pauseMenu.btnExit());
        },
    };
    std::optional<int> linksOnTheMap;
    for (const auto& leave : waysOut) {
        game.startLevel(LEVEL);
        game.holdBody("home");
        game.wait(2);
        // The engine must be running loudly on leaving, or the silence checked below would mean
        // nothing.
        ASSERT_TRUE(loopIsAudible("snd_raketa_zazeh_prubeh"));
        // The finger is still down at this moment, so each way out also has to cope with a flight
        // in progress.
        leave();
        game.letGo();

        const Recording steps(game.get<UpdateWorldSig>());
        game.wait(20);
        EXPECT_TRUE(steps.empty());
        EXPECT_FALSE(GpuCanvas::running());
        EXPECT_FALSE(game.scene().visible);
        EXPECT_FALSE(loopIsAudible("snd_raketa_zazeh_prubeh"));
        // The first pass compares the count with itself and only stores it. From the second on, a
        // link left over from a level would make the number grow.
        EXPECT_EQ(Link::liveCount(), linksOnTheMap.value_or(Link::liveCount()));
        linksOnTheMap = Link::liveCount();
    }
}

}  // namespace
}  // namespace voidhop
