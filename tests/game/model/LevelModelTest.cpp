/*
 * Checks how LevelModel builds a level from its document, refuses a bad one, applies edits and
 * exports the result. The tests fly through FlightFixture, with play to start a level and edit to
 * change a body, and observe the model through its signals, its log and the order of its bodies.
 * That order is both the drawing order and the order in which bodies are saved.
 */
#include "game/model/FlightFixture.h"
#include "harness/Log.h"

namespace voidhop {
namespace {

using namespace testing;

class LevelModelTest : public FlightFixture {
protected:
    // Also checks on the way that each body's level equals its index in the list, a rule that
    // moves and deletions must keep.
    std::vector<std::string> drawingOrder() {
        std::vector<std::string> ids;
        for (const auto& body : level().bodies()) {
            EXPECT_EQ(body->level, std::ssize(ids));
            ids.push_back(body->object_id);
        }
        return ids;
    }
};

TEST_F(LevelModelTest, ALoadEndsPausedAfterAStepOfNoLengthAndARestartDoesNot) {
    std::string heard;
    // Declared after the text that the listeners write to, so that they are disconnected before it
    // is destroyed.
    Connections listeners;
    const auto note = [&](auto& signal, const char* word) {
        listeners += signal.add([&heard, word] { heard += word; });
    };
    note(get<RestartedLevelSig>(), "begin ");
    note(get<BodyBuiltSig>(), "built ");
    note(get<LevelBuildingCompleteSig>(), "done ");
    note(get<BulkUpdateSig>(), "snapshot ");
    note(get<BodyUpdatedSig>(), "moved ");
    note(get<UpdateShipHUDSig>(), "gauges ");
    note(get<PausedLevelSig>(), "paused ");

    level().load(7, levelOf(R"({"template": "home1", "x": 900})"));
    step();
    // "built" and "moved" come twice because the level has two bodies, the ship and its home.
    EXPECT_EQ(heard, "begin built built done snapshot moved moved gauges snapshot paused ");
    heard.clear();
    level().restart(true);
    EXPECT_EQ(heard, "begin built built done snapshot ");
}

TEST_F(LevelModelTest, SettingsLieOverTheDefaultsAndDoNotOutliveTheirLevel) {
    Recording builds(get<RestartedLevelSig>());
    play("",
         {{"fuelTotal", 300}, {"fuelInitPercent", 20}, {"junkParallax", 0}, {"cameraZoom", {}}});
    // 20 percent of 300. The parallax of 0 is a real value and must not be taken for a missing
    // one, whereas the empty cameraZoom gets its default.
    EXPECT_EQ(ship().fuel, 60);
    EXPECT_EQ(builds.back().junkParallax, 0);
    EXPECT_EQ(builds.back().cameraZoom, 1);

    Json data = levelOf("");
    data["map_config"].erase("settings");
    // The map_config may also be text that itself contains JSON.
    data["map_config"] = data["map_config"].dump();
    start(data);
    EXPECT_EQ(ship().fuel, 100);
    EXPECT_EQ(builds.back().junkParallax, 0.7);
}

TEST_F(LevelModelTest, SkipsAnUnknownTemplateWithAWarning) {
    // The record without a template is dropped as well, and the bodies after it are still built.
    play(R"({"template": "piano"}, {"x": 1}, {"template": "duck", "object_id": "duck"})");
    EXPECT_THAT(drawingOrder(), ElementsAre("ship-1", "duck"));
    EXPECT_THAT(logText(), ContainsRegex(R"(\(ww\).*piano)"));
}

TEST_F(LevelModelTest, RefusesABadDocumentAndKeepsTheLevelInPlay) {
    play("");
    const auto flying = level().ship();
    const std::tuple<const char*, Json, const char*> faults[] = {
        {"", 5, "data is not an object"},
        {"/map_config", "{", "parse error"},
        {"/map_config", Json::array(), "map_config is not an object"},
        {"/map_config/bodies", Json::array(), "has no ship"},
        {"/map_config/bodies/1", 3, "no record"},
        {"/map_config/junk", "duck", "junk is not a list"},
        {"/map_config/border/width", "wide", "width is not a finite number"},
        {"/map_config/settings", 1, "settings is not an object"},
        {"/map_config/bodies/0/x", 1e20, "x is too large"},
        {"/map_config/bodies/0/skin", Json::object(), "skin is not a plain value"},
        {"/map_config/bodies/0/path_waypoints", {1, 2}, "no [x, y]"},
    };
    for (const auto& [path, value, reason] : faults) {
        Json data = levelOf("");
        // An empty path replaces the whole document. Index 1 lies just past the ship, the sole
        // body here, and so appends a record.
        data[Json::json_pointer(path)] = value;
        level().load(2, data);
        EXPECT_THAT(logText(), HasSubstr(reason));
        // The same ship and the old id show that a document is checked in full before anything of
        // the level in play is replaced.
        EXPECT_EQ(level().ship(), flying);
        EXPECT_EQ(level().id, 1);
    }
}

TEST_F(LevelModelTest, SavesWhatWasEditedAndRestartsFromIt) {
    Recording builds(get<RestartedLevelSig>());
    play(R"({"template": "wormhole1", "object_id": "w", "x": 900, "id": 7},
            {"template": "home1", "object_id": "home", "y": 900},
            {"template": "asteroid01", "object_id": "gone", "x": -900})");
    level().restart(false);
    LevelVO edited = builds.back();
    edited.goldTime = 12;
    level().editLevel(edited);
    level().deleteBody(body("gone"));
    level().createBody({5, 6, "duck"});
    level().createBody({2000, 0, "wormhole1"});
    // A move swaps two bodies: home at index 2 changes places with the ship at index 0, which
    // leaves "w" at index 1. The 99 lies outside the list, so "w" stays there.
    edit(body("home"), {{"level", 0}, {"y", 800}});
    edit(body("w"), {{"level", 99}});
    level().save();

    const Json saved = level().export_();
    // Settings are saved like bodies, with nothing but what differs from the defaults.
    EXPECT_EQ(saved["settings"], (Json{{"goldTime", 12}}));
    EXPECT_EQ(saved["border"], levelOf("")["map_config"]["border"]);
    EXPECT_EQ(saved["bodies"][0], (Json{{"template", "home1"}, {"object_id", "home"}, {"y", 800}}));
    // The new wormhole gets the number after the highest in use, 7. It stands at index 3 although
    // the duck was created before it, because junk is saved in a list of its own.
    EXPECT_EQ(saved["bodies"][3]["id"], "8");
    EXPECT_EQ(saved["junk"][0]["x"], 5);

    level().restart(true);
    EXPECT_THAT(drawingOrder(),
                ElementsAre("home", "w", "ship-1", StartsWith("wormhole-"), StartsWith("junk-")));
}

TEST_F(LevelModelTest, OnlyAWholeNumberMovesABodyInTheList) {
    play(R"({"template": "home1", "object_id": "home"},
            {"template": "duck", "object_id": "duck"})");
    // Text, a fraction, a negative number and an index just past the last body are all ignored.
    for (const Json& place : {Json("0"), Json(0.5), Json(-1), Json(3)}) {
        edit(body("duck"), {{"level", place}});
        EXPECT_THAT(drawingOrder(), ElementsAre("ship-1", "home", "duck")) << place;
    }
    edit(body("duck"), {{"level", 0}});
    EXPECT_THAT(drawingOrder(), ElementsAre("duck", "home", "ship-1"));
}

TEST_F(LevelModelTest, ADeletedBodyIsNoLongerSteppedOrbitedOrTargeted) {
    // 120 is the ideal orbit radius of this template, so the ship starts out in orbit round the
    // rock.
    play(R"({"template": "asteroid01", "object_id": "rock", "x": 120})");
    const auto rock = body("rock");
    hold(rock);
    level().deleteBody(rock);
    EXPECT_FALSE(ship().getTargetBody());
    EXPECT_FALSE(level().isShipAtAOrbit());

    // The test still owns the deleted rock and can touch it again, as a late click would. The
    // angle of 0 shows that the step has not turned it.
    hold(rock);
    step();
    EXPECT_FALSE(ship().getTargetBody());
    EXPECT_EQ(rock->angle, 0);
    EXPECT_FALSE(level().getEditInfo(rock));
}

}  // namespace
}  // namespace voidhop
