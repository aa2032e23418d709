/*
 * Checks what the editor writes into a level file, and that trial flights change neither the level
 * nor the player's progress. The tests edit a level, start and stop trials with Space, save, and
 * then compare the JSON or open the level in the played game. Shipped levels are built and flown
 * from the data before and after an unchanged save, and the results must be equal. The rest covers
 * records with an unknown template, a save that fails and a level that cannot be opened.
 */
#include "game/editor/Workshop.h"
#include "game/model/LevelModel.h"
#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "harness/PlayedGame.h"
#include "harness/Store.h"

namespace voidhop {
namespace {

using namespace testing;

constexpr int LEVEL = Workshop::LEVEL;

/// Holds a body of a running trial until that is so.
bool flyTo(EditedGame& game, std::string_view id, const std::function<bool()>& arrived) {
    const Point finger = game.onScreen(game.body(id));
    game.input().press(finger);
    const bool inTime = game.stepUntil(arrived);
    // Released whether or not the body was reached in time, so later input does not begin with the
    // finger still down.
    game.input().release(finger);
    return inTime;
}

// Needs a running trial and a body called home-1. The trial counts as won when the completion menu
// is shown.
bool winTrial(EditedGame& game) {
    return flyTo(game, "home-1", [&] { return Game::isShown(game.scene().windows->completeMenu); });
}

TEST(Saving, AnEditedLevelIsTriedSavedAndThenPlaysInTheGame) {
    writeLevel(LEVEL, simpleLevel());
    std::string id;
    {
        // Lives only in this block, so the editor is gone before the played game opens the saved
        // file.
        EditedGame game(LEVEL);
        const auto rock = game.place("asteroid11", {500, 200});
        id = rock->object_id;
        game.drag({500, 200}, {412, 159}, 3);
        // The arm reaches from the body to its handle. Dragging its end from (x, y) to (-y, x) is
        // a quarter turn, for example from (30, 0) to (0, 30), and gives the PI / 2 expected
        // below.
        const Point arm = Game::centerOf(game.find("handle")) - Point{412, 159};
        game.drag(Point{412, 159} + arm, Point{412 - arm.y, 159 + arm.x}, 3);
        game.addWaypoint({612, 159});
        // Only filled in, and taken along by the next apply. Without spin the angle is still the
        // one set with the handle when it is compared.
        game.fillIn("rotationSpeed", "0");
        game.apply("path_speed", "2");
        game.apply("oxygenTotal", "77");

        game.pressKey(key::SPACE);
        EXPECT_TRUE(winTrial(game));
        game.pressKey(key::SPACE);
        game.save();
    }

    PlayedGame game;
    game.startLevel(LEVEL);
    const auto rock = game.body(id);
    EXPECT_EQ(rock->template_, "asteroid11");
    // The body was dropped at 412, 159 on the screen, which is 600, 300 in the level.
    EXPECT_EQ(rock->position(), (Point{600, 300}));
    EXPECT_NEAR(rock->angle, PI / 2, 1e-3);
    EXPECT_EQ(game.ship().oxygenLeft, 77);
    game.step(51);
    // At a speed of 2 the way from 600 to 700 takes 50 moves, so one of the 51 steps does not
    // advance the rock.
    EXPECT_NEAR(rock->x, 700, 0.01);
    game.holdBody("home-1");
    EXPECT_TRUE(game.stepUntil([&] { return game.won(); }));
}

TEST(Saving, ATrialChangesNeitherTheLevelNorThePlayersProgress) {
    Json level = simpleLevel();
    level["bodies"].push_back(
        {{"template", "asteroid_o2_medium"}, {"object_id", "tank"}, {"x", 620}, {"y", 600}});
    level["bodies"].push_back(parseJson(R"({"template": "comet1", "object_id": "comet", "x": 0,
        "y": 1000, "path_speed": 2, "path_waypoints": [[0, 1000], [1400, 1000]]})"));
    writeLevel(LEVEL, level);
    // The level under test is stored without a result, so a trial that counted as a win would show
    // up in its entry.
    storeProgress(R"({"1": [], "99": []})");
    EditedGame game(LEVEL);
    const Json progress = readStore()["finishedLevels"];
    const Json before = game.save();

    game.pressKey(key::SPACE);
    ASSERT_TRUE(flyTo(game, "tank", [&] { return game.get<LevelModel>().isShipAtAOrbit(); }));
    // The tank raises a static total, which would stay raised after the trial if it were not put
    // back. The row must read 100 again below.
    ASSERT_TRUE(game.stepUntil([] { return BodyShip::OXYGEN_TOTAL > 100; }));
    ASSERT_TRUE(winTrial(game));
    game.tap(game.scene().windows->completeMenu.btnBackToMap());

    ASSERT_FALSE(game.editor().timeRunning());
    game.wait(1);
    EXPECT_EQ(game.row("oxygenTotal").text(), "100");
    // The comet's list has two points, but the first is its own position, so a single waypoint is
    // drawn.
    EXPECT_EQ(game.findAll<PathWaypoint>().size(), 1);
    EXPECT_EQ(game.save(), before);
    // Forces a write to the store, so progress changed only in memory would come to light as well.
    game.get<SaveSettingsSig>().dispatch();
    EXPECT_EQ(readStore()["finishedLevels"], progress);
}

/// Where every body is, and what the ship has left, while it is steered at one body after another.
std::vector<double> flightOf(EditedGame& game, const Json& data) {
    constexpr int STEPS = 900;
    constexpr int STEPS_PER_TARGET = 150;
    LevelModel& level = game.get<LevelModel>();
    level.load(game.editor().levelId, data);
    level.restart(false);
    level.restart(true);
    std::vector<double> flight;
    for (int step = 0; step < STEPS; ++step) {
        // Each target is held for 150 steps: steps 0 to 149 steer at the first body, 150 to 299 at
        // the second, up to six in all. A level with fewer bodies starts again from its first.
        level.changeTarget(level.bodies()[step / STEPS_PER_TARGET % level.bodies().size()]);
        level.update(1);
        level.scrollFinished();
        for (const auto& body : level.bodies()) {
            flight.insert(flight.end(), {body->x, body->y, body->angle});
        }
        flight.insert(flight.end(), {level.ship()->fuel, level.ship()->oxygenLeft});
    }
    return flight;
}

/// Everything that the level is built with, whether its file spells it out or not.
Json buildOf(EditedGame& game, const Json& data) {
    LevelModel& level = game.get<LevelModel>();
    level.load(game.editor().levelId, data);
    level.restart(false);
    // The level's own values come first and the bodies follow in order, so a changed order of
    // bodies counts as a difference too.
    Json build{game.editor().levelBar->getContents()};
    for (const auto& body : level.bodies()) {
        build.push_back(body->getJSON(false));
        // A body without one is given a new one at every build.
        build.back().erase("object_id");
    }
    return build;
}

using ShippedLevel = TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(Every, ShippedLevel, ValuesIn(shippedLevels()), PrintToStringParamName());

TEST_P(ShippedLevel, SavedUnchangedFliesTheSame) {
    EditedGame game(GetParam());
    // Reads the file anew at each call, so shipped keeps the state before the save and later calls
    // see the one after it.
    const auto dataOnDisk = [&] { return parseJson(readFile(levelFile(GetParam())))["data"]; };
    const Json shipped = dataOnDisk();
    const Recording exported(game.get<LevelExportedSig>());
    game.save();
    // If the save had failed, the comparisons below would set the old file against itself and
    // pass.
    ASSERT_THAT(exported, ElementsAre(true));

    EXPECT_EQ(buildOf(game, dataOnDisk()), buildOf(game, shipped));
    // The numbers are compared without tolerance, so saving must not round a value on which the
    // flight depends.
    EXPECT_TRUE(flightOf(game, dataOnDisk()) == flightOf(game, shipped));
}

TEST(Saving, ARecordOfAnUnknownTemplateStaysInTheFile) {
    const Json stranger{{"template", "astreoid11"}, {"x", 5}, {"note", "mine"}};
    Json level = simpleLevel();
    level["bodies"].push_back(stranger);
    level["junk"] = Json::array({stranger});
    writeLevel(LEVEL, level);
    EditedGame game(LEVEL);
    // Starts and ends a trial, because the unknown records must survive that as well as the save.
    game.pressKey(key::SPACE);
    game.pressKey(key::SPACE);

    const Json saved = game.save();
    EXPECT_EQ(saved["bodies"].size(), level["bodies"].size());
    EXPECT_EQ(saved["bodies"].back(), stranger);
    EXPECT_EQ(saved["junk"], level["junk"]);
}

TEST(Saving, AFailureIsShownOnStandardError) {
    EditedGame game(Workshop::writeWorkshop());
    // Removed only after the editor has opened the level, so loading works and just the save
    // fails.
    std::filesystem::remove(levelFile(LEVEL));
    internal::CaptureStderr();
    game.push("Save");
    EXPECT_THAT(internal::GetCapturedStderr(),
                MatchesRegex("Voidhop: Cannot save [^ ]*/99\\.json: No such file or directory\n"));
    EXPECT_THAT(game.editor().levelBar->title(), HasSubstr("NOT SAVED"));
}

TEST(Opening, AnUnusableLevelEndsTheEditorWithTheReason) {
    writeLevel(LEVEL, {{"bodies", Json::array()}});
    // The constructor itself must throw, so it is wrapped in a lambda for the matcher to call.
    // Matching the end of the message leaves the folder open.
    EXPECT_THAT([] { EditedGame game(LEVEL); },
                ThrowsMessage<std::runtime_error>(EndsWith("99.json: the level has no ship")));
}

}  // namespace
}  // namespace voidhop
