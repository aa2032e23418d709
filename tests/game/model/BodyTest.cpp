/*
 * Checks how bodies are built from a template and a record, how they travel along their waypoints
 * and how they are written back to JSON. The path tests build a body with traveller, advance it
 * frame by frame and compare the places it passes. The other tests work through BodyFactory, whose
 * table of templates is shared static state.
 */
#include "game/model/BodyFactory.h"
#include "game/model/FlightFixture.h"

namespace voidhop {
namespace {

using namespace testing;

class BodyTest : public FlightFixture {
protected:
    /// At 50 pixels a frame, along three corners of a square of 100.
    static std::shared_ptr<Body> traveller(const Json& more) {
        Json record{{"template", "asteroid01"},
                    {"path_speed", 50},
                    {"path_waypoints", {{0, 0}, {100, 0}, {100, 100}}}};
        record.update(more);
        return BodyFactory::build(record);
    }

    // The first update of a new body puts it at its first waypoint without moving it, so n steps
    // on a fresh body cover n - 1 moves.
    static std::string track(Body& body, int steps) {
        std::string places;
        while (steps-- > 0) {
            body.update(1);
            places += numberText(roundHalfUp(body.x)) + "," + numberText(roundHalfUp(body.y)) + " ";
        }
        return places;
    }
};

TEST_F(BodyTest, TravelsEachTypeOfPath) {
    // What passes the end of a segment is carried on as a share of that segment, not in pixels. On
    // the loop's closing diagonal of 141.42 pixels, three moves make 150 / 141.42 = 1.0607, and
    // 0.0607 of the next 100 pixels gives 6,0. A negative speed visits the first, the last and
    // then the middle waypoint before it starts over. A segment of no length costs one whole step.
    const std::pair<Json, const char*> cases[] = {
        {{{"path_type", "oneway"}}, "0,0 50,0 100,0 100,50 0,0 50,0 100,0 100,50 0,0 "},
        {{{"path_type", "zigzag"}}, "0,0 50,0 100,0 100,50 0,0 50,0 100,0 100,50 0,0 "},
        {{{"path_type", "terminal"}}, "0,0 50,0 100,0 100,50 100,50 100,50 100,50 100,50 100,50 "},
        {{{"path_type", "pingpong"}}, "0,0 50,0 100,0 100,50 100,100 100,50 100,0 50,0 0,0 "},
        {{{"path_type", "loop"}}, "0,0 50,0 100,0 100,50 100,100 65,65 29,29 6,0 56,0 "},
        {{{"path_speed", -50}}, "0,0 35,35 71,71 100,94 100,44 6,6 41,41 77,77 100,88 "},
        {{{"path_waypoints", {{0, 0}, {0, 0}, {0, 100}}}},
         "0,0 0,0 0,50 0,0 0,0 0,50 0,0 0,0 0,50 "},
    };
    for (const auto& [settings, places] : cases) {
        EXPECT_EQ(track(*traveller(settings), 9), places) << settings;
    }
}

TEST_F(BodyTest, KeepsAnEvenPaceOnACurveAndReturnsAlongIt) {
    const auto body = traveller({{"path_type", "pingpong"},
                                 {"path_smooth", 1},
                                 {"path_speed", 4},
                                 {"path_waypoints", {{0, 0}, {200, 0}}}});
    body->update(1);
    // Left to its parameter, this curve would start at half the speed of its middle.
    for (int step = 1; step < 95; ++step) {
        body->update(1);
        // At 4 pixels a move the 200 pixels last about 50 moves, so this step contains the turn:
        // part of it goes forwards and part of it back.
        if (step == 50) continue;
        EXPECT_NEAR(body->pathStepPrevious().x, step < 50 ? 4 : -4, 1) << step;
    }
    // On a curve the body keeps its outward heading, to the right, while it travels back to the
    // left.
    EXPECT_NEAR(body->currentPathAngle, PI / 2, 1e-9);
}

TEST_F(BodyTest, AStraightReturnFacesTheWayBack) {
    const auto body = traveller({{"path_type", "pingpong"}});
    // Four moves reach the far end at 100,100 and the fifth comes halfway back up the second
    // segment.
    track(*body, 6);
    EXPECT_EQ(body->position(), (Point{100, 50}));
    EXPECT_NEAR(body->currentPathAngle, 0, 1e-12);  // up, towards the first waypoint
}

TEST_F(BodyTest, ACurveIsTimedByItsLengthShortOfTheLastHundredth) {
    // Measured only to t = 0.99, this 200 pixels long segment counts as 198.97, so the body
    // starts over 1.03 pixels early.
    const auto body =
        traveller({{"path_smooth", 1}, {"path_speed", 20}, {"path_waypoints", {{0, 0}, {200, 0}}}});
    track(*body, 10);
    EXPECT_NEAR(body->x, 180, 0.01);
    body->update(1);
    EXPECT_NEAR(body->x, 1.03, 0.01);
}

TEST_F(BodyTest, StaysOnAPathThatAnEditShortens) {
    const auto body = traveller({{"path_type", "pingpong"}});
    // Seven steps leave the body at 100,0 on its way back, a place that the new single segment
    // does not have. The places expected below are those of a fresh departure from the new first
    // waypoint.
    track(*body, 7);
    body->applySettings({{"path_waypoints", {{0, 0}, {0, 100}}}});
    EXPECT_EQ(track(*body, 3), "0,50 0,100 0,50 ");
}

TEST_F(BodyTest, TakesItsTemplateThenItsRecordConvertedToTheFieldsTypes) {
    // The text "10" is converted to a number, "far" ends as 0 and the unknown key is dropped. The
    // remaining fuel is refilled to the bonus of 50 despite the 10 in the record, and the
    // behaviour stays that of the template.
    const auto tank = std::dynamic_pointer_cast<BodyOrbitableAsteroid>(BodyFactory::build(parseJson(
        R"({"template": "asteroid01", "x": "10", "y": "far", "rotationSpeed": -1, "unheard": 1,
            "bonusFuel": 50, "bonusFuelRemains": 10, "behaviour": "comet"})")));
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->position(), (Point{10, 0}));
    EXPECT_EQ(tank->rotationSpeed, -1);
    EXPECT_EQ(tank->getIdealOrbitRadius(), 120);
    EXPECT_EQ(tank->bonusFuelRemains, 50);
    EXPECT_EQ(tank->behaviour, "asteroid");
    EXPECT_THAT(tank->object_id, MatchesRegex("asteroid-[0-9]{1,4}"));

    // A new x leaves the flag alone, whereas a new lowOrbit raises it.
    tank->dirty = false;
    tank->applySettings({{"x", 5}});
    EXPECT_FALSE(tank->dirty);
    tank->applySettings({{"lowOrbit", 50}});
    EXPECT_TRUE(tank->dirty);
}

TEST_F(BodyTest, WritesOnlyWhatDiffersFromItsTemplateButAlwaysItsId) {
    // The id equals the template's own default, so a plain comparison with the template would
    // leave it out of the result.
    const Json record{{"template", "wormhole1"},
                      {"object_id", BodyFactory::getDefaultValue("wormhole1", "object_id")},
                      {"x", 3},
                      {"target", "7"}};
    const auto body = BodyFactory::build(record);
    EXPECT_EQ(body->getJSON(), record);
    EXPECT_EQ(body->getJSON(false)["gravityReach"], 150);
    // An empty list of waypoints is left out even when the values equal to the template are asked
    // for.
    EXPECT_FALSE(body->getJSON(false).contains("path_waypoints"));
}

TEST_F(BodyTest, EveryFieldOfEveryKindIsTakenAndSurvivesASave) {
    for (const auto& [name, body] : BodyFactory::getTemplateBodies()) {
        Json changed = body->getJSON(false);
        for (auto& [key, value] : changed.items()) {
            // A refill follows from the bonus, and the kind from the template.
            if (key == "template" || key == "behaviour" || key.ends_with("Remains")) continue;
            if (value.is_boolean()) value = !value.get<bool>();
            if (value.is_number_integer()) value = value.get<int>() + 1;
            if (value.is_number_float()) value = value.get<double>() + 1.5;
            if (value.is_string()) value = value.get<std::string>() + "x";
        }
        // Waypoints do not appear in the full form while they are empty, so the loop above cannot
        // be relied on to change them.
        changed["path_waypoints"] = {{1, 2}, {3, 4}};
        const auto edited = BodyFactory::build(changed);
        const Json taken = edited->getJSON(false);
        for (const auto& [key, value] : changed.items()) {
            if (!key.ends_with("Remains")) {
                EXPECT_EQ(taken[key], value) << name << " " << key;
            }
        }
        // The shortened form must hold each changed field. One that was wrongly taken for equal to
        // the template would come back with the template's value.
        EXPECT_EQ(BodyFactory::build(edited->getJSON())->getJSON(false), taken) << name;
    }
}

TEST_F(BodyTest, TheBuiltInTemplatesCoverAllTenKinds) {
    std::set<BodyKind> kinds;
    for (const auto& [name, body] : BodyFactory::getTemplateBodies()) kinds.insert(body->kind);
    EXPECT_THAT(kinds, SizeIs(10));

    // initTemplates replaces the table instead of adding to it, so afterwards even the ship has no
    // template. A template with an unknown behaviour builds nothing.
    BodyFactory::initTemplates({{"odd", {{"behaviour", "teapot"}}}});
    EXPECT_FALSE(BodyFactory::build({{"template", "odd"}}));
    EXPECT_FALSE(BodyFactory::build({{"template", "ship"}}));
}

}  // namespace
}  // namespace voidhop
