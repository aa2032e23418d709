/*
 * Flies the ship through small levels and compares its speed, position and course with values
 * worked out by hand. A test sets up its bodies with play(), picks a target with touch() or
 * hold(), and advances the flight step by step or until a condition holds. Headings are in
 * radians, with 0 towards negative y and PI / 2 towards positive x. Without bodies nearby a
 * coasting ship loses 1/30 of speed at each step, a figure that many of the expected numbers rest
 * on.
 */
#include "game/model/FlightFixture.h"
#include "game/utils/GeometryUtils.h"

namespace voidhop {
namespace {

using namespace testing;

class ShipFlight : public FlightFixture {
protected:
    /// How far the ship drifts from that speed before it stands.
    double coast(const std::string& records, double speed) {
        play(records);
        ship().setDirection(PI / 2, speed);
        runUntil([&] { return ship().velocitySize() == 0; });
        return ship().x;
    }
};

TEST_F(ShipFlight, AFullTankIsTenSecondsOfThrust) {
    play(R"({"template": "duck", "object_id": "far", "x": 4000})");
    touch("far");
    run(30);
    EXPECT_NEAR(ship().velocitySize(), 2, 1e-9);
    EXPECT_TRUE(ship().jetsFiring());
    // runUntil() gives the number of steps it took, to which the 30 flown above are added.
    EXPECT_NEAR(30 + runUntil([&] { return ship().fuel == 0; }), 300, 1);
    runUntil([&] { return ship().velocitySize() == 0; });
    EXPECT_FALSE(ship().jetsFiring());
    EXPECT_NEAR(ship().x, 970, 10);
}

TEST_F(ShipFlight, DragAndDustStopACoastingShip) {
    const auto dust = [](double angle) {
        return R"({"template": "dustfield1", "x": 100, "width": 400, "height": 20,
                   "friction": 0.1, "angle": )" +
               numberText(angle) + "}";
    };
    // Speed is in pixels per step, and drag is taken off before the move. From 3 the ship stands
    // after 90 steps, having gone 270 - (1 + 2 + ... + 90) / 30 = 133.5; from 10 it takes 300
    // steps and goes 3000 - 1505 = 1495.
    EXPECT_NEAR(coast("", 3), 133.5, 0.01);
    EXPECT_NEAR(coast("", 10), 1495, 0.01);
    // This field reaches from -100 to 300 and adds its 0.1 to the drag from the start: 22 moving
    // steps give 66 - 253 × 0.1333 = 32.27. Turned by a quarter, it covers just 90 to 110, so the
    // ship gets that far unhindered.
    EXPECT_NEAR(coast(dust(0), 3), 32.27, 0.01);
    EXPECT_GT(coast(dust(PI / 2), 3), 90);
}

TEST_F(ShipFlight, FiresOnlyOnceTheNoseIsOnTheAimWithoutWrappingRoundZero) {
    // The aim is atan(166 / 1993), about 0.083, to the left of straight up, which as an angle from
    // 0 to 2π is about 6.2. The nose comes from the other side of zero.
    play(R"({"template": "duck", "object_id": "far", "x": -166, "y": -1993})");
    ship().angle = 0.2;
    touch("far");
    // The nose turns to 0, a shorter arc than 0.1 from the aim just under 2π but not a smaller
    // number; the engine waits until the next step has brought it round.
    step();
    EXPECT_FALSE(ship().jetsFiring());
    step();
    EXPECT_TRUE(ship().jetsFiring());
}

TEST_F(ShipFlight, SettlesIntoTheLowOrbitInTheDirectionOfTheSpin) {
    for (const int spin : {1, -1}) {
        play(R"({"template": "asteroid01", "object_id": "a", "x": 120, "rotationSpeed": )" +
             std::to_string(spin) + "}");
        // Time enough to settle from the starting distance of 120 to the low orbit of 90; the
        // single step after it measures the turn.
        run(300);
        const double before = ship().prevParentShipAngle;
        step();
        EXPECT_NEAR(distanceTo("a"), 90, 1);
        EXPECT_NEAR(ship().prevParentShipAngle - before, 0.02 * spin, 0.002);
    }
}

TEST_F(ShipFlight, HoldingItsOwnAsteroidSpinsItUpToThatAsteroidsLimit) {
    play(R"({"template": "asteroid01", "object_id": "a", "x": 120})");
    run(150);
    touch("a");
    run(30);
    const double speed = ship().velocitySize();
    run(30);
    // This is a gain of 0.05 per step. The 180 steps below would add 9 more and carry the ship
    // past 10, so the last check can hold only if the limit does.
    EXPECT_NEAR(ship().velocitySize() - speed, 1.5, 0.01);
    run(180);
    EXPECT_NEAR(ship().velocitySize(), 10, 0.1);
}

TEST_F(ShipFlight, LeavesOnTheTangentThatMeetsTheTargetsOrbit) {
    // The asteroids are 700 apart, and each heading differs from PI / 2 by the arc sine of a
    // sideways offset over that distance. An offset of 95 gives about 0.136 and leans the course
    // upwards, as smaller headings point more towards negative y; 40 and 240 lean it downwards by
    // about 0.057 and 0.350.
    const std::pair<const char*, double> targets[] = {
        {R"("template": "asteroid01")", PI / 2},
        {R"("template": "asteroid08")", PI / 2 - std::asin(95.0 / 700)},
        {R"("template": "asteroid11")", PI / 2 + std::asin(40.0 / 700)},
        {R"("template": "asteroid01", "rotationSpeed": -1)", PI / 2 + std::asin(240.0 / 700)},
    };
    for (const auto& [target, heading] : targets) {
        SCOPED_TRACE(target);
        play(R"({"template": "asteroid01", "x": 120}, {"object_id": "b", "x": 820, )" +
             std::string(target) + "}");
        Recording guides(get<DrawPathGuideSig>());
        touch("b");
        runUntil([&] { return ship().hasReachedDeorbitAngle(); });
        EXPECT_NEAR(ship().deorbitAngle, heading, 1e-9);
        EXPECT_LT(ship().y, 0);
        EXPECT_EQ(guides.front().kind, PathGuideVO::KIND_ARCLINE);
        // The arc ends a quarter turn before the heading, and sin(h - PI / 2) = -cos(h). Comparing
        // sines leaves out whole turns that the two angles may differ by.
        EXPECT_NEAR(std::sin(guides.front().a2), -std::cos(heading), 1e-9);
        EXPECT_EQ(guides.back().kind, PathGuideVO::KIND_LINE);

        runUntil([&] { return ship().getOrbitalParent() == body("b"); });
        EXPECT_EQ(guides.back().kind, PathGuideVO::KIND_CIRCLE);
    }
}

TEST_F(ShipFlight, LeavesOnlyOnTheSideOfItsOrbitThatFacesTheTarget) {
    play(R"({"template": "asteroid01", "object_id": "a", "x": 149},
            {"template": "asteroid01", "object_id": "b", "x": 900})");
    ship().setDirection(PI / 2, 3);
    touch("b");
    // Caught at the edge of the reach, it is already on the leave angle, but behind its rock.
    step();
    EXPECT_NEAR(ship().deorbitAngle, PI / 2, 1e-9);
    EXPECT_FALSE(ship().hasReachedDeorbitAngle());
    runUntil([&] { return ship().hasReachedDeorbitAngle(); });
    EXPECT_LT(ship().y, -90);
}

TEST_F(ShipFlight, AShipLetGoInOrbitGetsNoSecondLeaveImpulseThere) {
    play(R"({"template": "asteroid01", "object_id": "a", "x": 120},
            {"template": "asteroid01", "object_id": "b", "x": 820})");
    run(200);
    std::vector<double> misses;
    for (int leg = 0; leg < 2; ++leg) {
        touch("b");
        runUntil([&] { return ship().hasReachedDeorbitAngle(); });
        // The course is measured from the positions before and after the step, so it shows where
        // the ship really went and not where it meant to go.
        const Point from = ship().position();
        step();
        const double course =
            GeometryUtils::trimRad(GeometryUtils::heading(from, ship().position()));
        misses.push_back(GeometryUtils::angleDelta(course, ship().deorbitAngle));
        // Letting go at once, before the ship is out of reach, keeps it in orbit for the second
        // leg.
        hold(nullptr);
        run(3);
        ASSERT_EQ(ship().getOrbitalParent(), body("a"));
    }
    // The first leave turns the ship onto the leave angle; the second lets it fly on as it was.
    EXPECT_LT(misses[0], 0.002);
    EXPECT_GT(misses[1], 0.01);
}

TEST_F(ShipFlight, TheLaterOfTwoBodiesCatchesItAndATravellingOneCarriesIt) {
    // Both asteroids are 100 away from the ship, so distance cannot decide between them and their
    // order in the level does.
    play(R"({"template": "asteroid01", "x": -100},
            {"template": "asteroid01", "object_id": "ferry", "x": 100, "path_speed": 3,
             "path_waypoints": [[100, 0], [4000, 0]]})");
    EXPECT_EQ(ship().getOrbitalParent(), body("ferry"));
    run(400);
    EXPECT_NEAR(distanceTo("ferry"), 90, 5);
}

TEST_F(ShipFlight, AWormholeOnTheWayPullsButDoesNotSteer) {
    play(R"({"template": "wormhole1", "object_id": "worm", "x": 300, "y": 100},
            {"template": "duck", "object_id": "far", "x": 10000})");
    ship().setDirection(PI / 2, 3);
    touch("far");
    runUntil([&] { return ship().x > 600; });
    EXPECT_NEAR(ship().y, 0, 1e-9);
    EXPECT_GT(ship().velocitySize(), 6);
}

TEST_F(ShipFlight, DustSparesAShipForTheStepAfterItLeftAnOrbit) {
    // The ship starts 149 from the asteroid, and the first step of nearly 6 takes it out of reach.
    // The dust covers the whole way from the start, so the two steps without its 0.5 are due to
    // the orbit and not to the place.
    play(R"({"template": "asteroid01", "x": -149},
            {"template": "dustfield1", "x": 500, "width": 2000, "height": 400, "friction": 0.5})");
    ship().setDirection(PI / 2, 6);
    const double drag = 1.0 / 30;
    std::vector<double> speeds{ship().velocitySize()};
    for (int i = 0; i < 3; ++i) {
        step();
        speeds.push_back(ship().velocitySize());
    }
    EXPECT_NEAR(speeds[0] - speeds[1], drag, 1e-9);  // still caught at the edge of the reach
    EXPECT_NEAR(speeds[1] - speeds[2], drag, 1e-9);  // out, but in orbit in the last step
    EXPECT_NEAR(speeds[2] - speeds[3], drag + 0.5, 1e-9);
}

TEST_F(ShipFlight, AWhiteHoleThrowsOutStallsOrIgnoresItByWhatItSteersFor) {
    const std::string records = R"({"template": "whitehole1", "object_id": "white", "x": 160},
                                   {"template": "duck", "object_id": "beyond", "x": 2000})";
    play(records);
    ship().setDirection(PI / 2, 3);
    // The body to ignore is set at the moment of the throw, which makes this the step at which the
    // new course begins.
    runUntil([&] { return !ship().ignoredBody.expired(); });
    const Point bounce = ship().position();
    step();
    const Point away = ship().position() - bounce;
    // Negating both parts turns the course round, so the 80 degrees lie between the way back and
    // the direction in which the ship came.
    EXPECT_NEAR(toDegrees(std::atan2(-away.y, -away.x)), 80, 1e-6);

    // Steering for the white hole itself, the ship is stopped instead of thrown.
    play(records);
    touch("white");
    runUntil([&] { return distanceTo("white") < 55; });
    step();
    EXPECT_EQ(ship().velocitySize(), 0);

    play(records);
    ship().setDirection(PI / 2, 6);
    touch("beyond");
    // The hole stands at 160, so at 400 the ship has flown straight through it without being
    // turned aside.
    runUntil([&] { return ship().x > 400; });
    EXPECT_NEAR(ship().y, 0, 1e-6);
}

TEST_F(ShipFlight, AWhiteHoleBrakesByTheFrameAndOnceItIgnoresTheShipNoThrustTakesItBack) {
    const std::string white = R"({"template": "whitehole1", "object_id": "white", "x": 200})";
    // Held, it takes a twentieth of a pixel per frame from the ship at every step, on top of drag.
    play(white);
    ship().setDirection(PI / 2, 3);
    touch("white");
    runUntil([&] { return distanceTo("white") < 150; });
    double speed = ship().velocitySize();
    step();
    // Drag of 1/30 and the hole's 1/20 make about 0.083.
    EXPECT_GT(speed - ship().velocitySize(), 0.08);

    // Brushed at the edge of its reach, it throws the ship off slowly and then ignores it; holding
    // it then burns fuel but adds no speed.
    play(white, {{"maxEngineVelocity", 6}});
    ship().setDirection(PI / 2, 1);
    // This is 149 from the hole, just inside its reach.
    ship().moveTo({51, 0});
    runUntil([&] { return !ship().ignoredBody.expired(); });
    touch("white");
    const double fuel = ship().fuel;
    int steps = 0;
    // The loop ends when the hole lets go of the ship again, and the bound of 30 keeps it from
    // running on if that does not happen. The count is checked afterwards, as a loop without steps
    // would prove nothing.
    for (; !ship().ignoredBody.expired() && steps < 30; ++steps) {
        speed = ship().velocitySize();
        step();
        EXPECT_LT(ship().velocitySize(), speed);
    }
    EXPECT_GT(steps, 5);
    EXPECT_LT(ship().fuel, fuel);
}

TEST_F(ShipFlight, ACometsTailSweepsItAlong) {
    // The comet starts 100 below the ship and moves away from it, so a ship that ends up at the
    // comet's speed was drawn along.
    play(R"({"template": "comet1", "path_speed": 2, "path_waypoints": [[0, 100], [0, 4000]]})");
    run(120);
    EXPECT_NEAR(ship().velocitySize(), 2, 0.1);
    EXPECT_GT(ship().y, 150);
}

TEST_F(ShipFlight, ACometsTailTurnsAShipHalfAsMuchWhileItsEngineRuns) {
    const auto swerve = [&](bool holding) {
        play(R"({"template": "comet1", "x": 200, "path_speed": 1,
                 "path_waypoints": [[200, 0], [4000, 0]]},
                {"template": "duck", "object_id": "far", "y": -10000})");
        // The ship flies straight up and the duck lies straight ahead, so the engine by itself
        // gives no reason to turn. Three places give two courses, and their difference is the turn
        // made in the second step.
        ship().setDirection(0, 3);
        if (holding) touch("far");
        std::vector<Point> places{ship().position()};
        for (int i = 0; i < 2; ++i) {
            step();
            places.push_back(ship().position());
        }
        return GeometryUtils::heading(places[1], places[2]) -
               GeometryUtils::heading(places[0], places[1]);
    };
    const double coasting = swerve(false);
    // Makes sure that there is a swerve to compare with before dividing by it.
    EXPECT_GT(coasting, 0.1);
    // A little less than half, as the thrust also holds the ship to its line.
    EXPECT_NEAR(swerve(true) / coasting, 0.45, 0.1);
}

TEST_F(ShipFlight, NoValueOfALevelHangsItOrTakesItsPositionAway) {
    // The values aim at divisions by zero, empty ranges and overflow: a body exactly on the ship,
    // no acceleration, a low orbit as wide as the reach or below zero, angles whose sums leave the
    // range of a double, and a path of no length.
    const Json oddities = parseJson(R"([
        {}, {"x": 0}, {"orbitalAcceleration": 0}, {"orbitalAcceleration": 0, "maxOrbitalSpeed": 0},
        {"gravityReach": 100, "lowOrbit": 100}, {"maxOrbitalSpeed": -1}, {"lowOrbit": -200},
        {"angle": 1e308, "currentPathAngle": 1e308, "exitAngle": 1e308, "bounceAngle": 1e308},
        {"rotationSpeed": 1e308},
        {"path_speed": 5, "path_smooth": 1, "path_waypoints": [[100, 0], [100, 0]]}])");
    const Json settings = parseJson(R"([{}, {"maxEngineVelocity": 0}, {"engineAcceleration": 0},
                                        {"spaceDragDeceleration": 0}, {"fuelTotal": 0},
                                        {"oxygenTotal": 1e99, "fuelTotal": 1e99},
                                        {"maxEngineVelocity": 1e99}])");
    // With a fuelTotal of 0, a plain share of the tank would be 0 / 0, which is not a number.
    const Connection gauges = get<UpdateShipHUDSig>().add(
        [](const ShipHUDVO& hud) { EXPECT_TRUE(std::isfinite(hud.fuelPercent)); });

    for (const char* kind :
         {"asteroid01", "home1", "blackhole1", "whitehole1", "wormhole1", "comet1", "dustfield1"}) {
        for (const Json& oddity : oddities) {
            Json record{{"template", kind}, {"object_id", "odd"}, {"x", 100}};
            record.update(oddity);
            const std::string near = record.dump();
            // The second body keeps the same odd values and gets its own name and place, so the
            // ship can be sent from one to the other.
            record.update({{"object_id", "far"}, {"y", 900}});
            // 7 kinds, 10 oddities and 7 settings make 490 levels. Each is flown for 45 steps
            // without a restart: towards the near body, let go, and towards the far one.
            for (const Json& setting : settings) {
                play(near + "," + record.dump(), setting);
                for (const auto& target : {body("odd"), std::shared_ptr<Body>(), body("far")}) {
                    hold(target);
                    run(15);
                }
                // One check covers all five values, since an infinity or a NaN in any of them
                // leaves the sum not finite; even opposite infinities add up to a NaN.
                ASSERT_TRUE(std::isfinite(ship().x + ship().y + ship().angle + ship().fuel +
                                          ship().velocitySize()))
                    << near << setting;
            }
        }
    }
}

}  // namespace
}  // namespace voidhop
