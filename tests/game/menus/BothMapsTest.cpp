/*
 * Runs the same checks on the tablet and the desktop map: launching, recovering from a broken
 * level file, showing records, keeping the sound settings and filling the stage. The platform name
 * is the test parameter and goes into the options from which each game is built. Levels, progress
 * and settings live outside the game object, so a test can write them before it starts a game, or
 * start a second game on what the first one stored.
 */
#include "game/menus/MapScreen.h"
#include "game/model/ConfigModel.h"
#include "game/model/PlayerModel.h"
#include "game/resources/Assets.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "harness/Log.h"

namespace voidhop {
namespace {

using namespace testing;

// GoogleTest sets the parameter before it constructs the fixture, so the member initializer may
// already read it.
struct EitherMap : TestWithParam<const char*> {
    GameOptions options{.variant = {.platform = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(LevelMap, EitherMap, Values("ipad", "desktop"),
                         [](const auto& platform) { return platform.param; });

TEST_P(EitherMap, LaunchesOnARunningCanvasAndAnswersNextLevel) {
    MapScreen game(options);
    EXPECT_EQ(ConfigModel::ALLOWED_FULLSCREEN, options.variant.platform == "desktop");
    // The expectation runs inside the signal, at the moment the level restarts, and not after the
    // launch has finished.
    const Connection check =
        game.get<RestartedLevelSig>().add([] { EXPECT_TRUE(GpuCanvas::running()); });

    game.tap(game.map().btnBlastoff());
    game.step(3);
    game.launchLevel(2);
    EXPECT_THAT(game.launched, ElementsAre(1, 2));
    EXPECT_FALSE(game.map().visible);
    const char* line = options.variant.platform == "desktop"
                           ? R"(\(--\) +loading level 2)"
                           : R"(\(--\) +Gpu found! loading level 2)";
    EXPECT_THAT(logText(), ContainsRegex(line));
}

TEST_P(EitherMap, ComesBackAndWorksWhenTheLevelCannotBeLoaded) {
    // Level 4 is finished and 5 is open, so the map opens on 5, whose file exists. Level 6 gets a
    // file that cannot be parsed.
    MapScreen game(options, R"({"4": [9, 0, 1], "5": []})");
    ASSERT_EQ(game.briefText("element_count"), "1\n");
    writeFile(levelFile(6), "not a level");
    game.launchLevel(5);
    game.get<PlayerModel>().levelFinished(5, 9, 0);

    game.get<NextLevelRequestedSig>().dispatch(6);
    game.wait(1);
    game.tap(game.map().btnBlastoff());
    game.wait(1);
    EXPECT_THAT(logText(), ContainsRegex(R"(\(ee\) +Cannot load .*6\.json)"));
    EXPECT_FALSE(GpuCanvas::running());
    EXPECT_EQ(game.briefText("level"), "LEVEL 6");
    // A level that failed to load has nothing to list, so both fields must be empty rather than
    // still show level 5.
    EXPECT_EQ(game.briefText("element_count") + game.briefText("nextAward"), "");

    writeLevel(6, simpleLevel());
    game.tap(game.map().btnBlastoff());
    game.step(3);
    // Failed attempts are recorded as well: 5, then 6 by the request, 6 by the first tap and 6
    // again once its file is valid. The last one works without a restart.
    EXPECT_THAT(game.launched, ElementsAre(5, 6, 6, 6));
    EXPECT_FALSE(game.map().visible);
}

TEST_P(EitherMap, ShowsANewRecordOfTheLevelThatItLastShowed) {
    writeLevel(43, simpleLevel());
    MapScreen game(options, R"({"42": [9, 0, 1], "43": []})");
    game.tap(game.map().btnBlastoff());
    game.step(3);
    // Level 43 is the last one, so finishing it leaves no next level for the map to open.
    game.get<PlayerModel>().levelFinished(43, 7.25, 0);
    game.get<LoadLevelListSig>().dispatch(1);
    game.wait(1);

    // Only the tablet map opens a brief by itself once there is no next level.
    game.map().brief->visible = true;
    EXPECT_EQ(game.briefText("bestTime"), "00:07.25");
}

TEST_P(EitherMap, TheSoundSwitchesSurviveARestart) {
    {
        MapScreen game(options);
        const PauseWindow& menu = *game.map().settingsMenu;
        game.tap(menu.btnPause());
        game.tap(menu.checkboxMusic());
        game.tap(menu.checkboxSfx());
        game.tap(menu.btnPause());
        EXPECT_FALSE(menu.shown());
    }
    // These switches are static and outlive the first game. Setting them back to true means that
    // the false expected below can only come from the stored settings.
    Assets::music_on = Assets::sfx_on = true;

    Game restarted(options);
    restarted.skipIntro();
    EXPECT_FALSE(Assets::music_on || Assets::sfx_on);
    EXPECT_EQ(restarted.find<LevelMapView>().settingsMenu->checkboxMusic().currentFrame(),
              Buttons::OFF);
}

TEST_P(EitherMap, TitleAndMapCoverTheStageAtEveryWidth) {
    options.window = true;
    // The one device that reports a screen narrower than the stage.
    options.device = Device{.os = "Linux", .resolutionX = 768, .resolutionY = 1024};
    writeLevel(3, simpleLevel());
    storeProgress(TWO_FINISHED);
    Game game(options);
    const auto expectCovered = [&](const std::string& screen) {
        // The widths end with 1024, so the taps and drags that follow run on a stage of the usual
        // width.
        for (const int width : {1792, 1024}) {
            game.application().resizeWindow(width, 768);
            game.wait(1);
            const auto picture = game.screenshot(screen + "-" + std::to_string(width));
            for (const int x : {0, width - 1}) {
                for (const int y : {0, 767}) {
                    // Opaque black in a corner means that no picture reaches it.
                    EXPECT_NE(picture->pixel(x, y), 0xFF000000) << screen << " " << x << "," << y;
                }
            }
        }
    };
    game.tap(Point{1, 1});
    expectCovered("title");
    game.skipIntro();
    expectCovered(std::string(GetParam()) + "-map");
    game.drag({1000, 90}, {0, 90}, 100);
    expectCovered(std::string(GetParam()) + "-map-dragged");
}

}  // namespace
}  // namespace voidhop
