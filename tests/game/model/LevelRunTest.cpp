/*
 * Flies whole levels to check docking, awards, failures, checkpoints, wormholes, tanks, snapshots
 * and path guides. The levels are small, with a body close to the ship that catches it at the
 * start and often a second one as its target. A test touches the target, steps the simulation and
 * then looks at the result and at the recorded signals. A step lasts a thirtieth of a second,
 * which the numbers of steps and the amounts of oxygen rely on.
 */
#include "game/model/CheckpointModel.h"
#include "game/model/FlightFixture.h"
#include "game/model/PlayerModel.h"
#include "game/resources/Dict.h"
#include "game/signals/GameSnapshot.h"

namespace voidhop {
namespace {

using namespace testing;

class LevelRunTest : public FlightFixture {
protected:
    // At 120 pixels, the ideal orbit radius of the template, the ship begins the level in orbit
    // round the rock.
    static inline const std::string ROCK =
        R"({"template": "asteroid01", "object_id": "rock", "x": 120})";
    static inline const std::string ROCK_AND_HOME =
        ROCK + R"(, {"template": "home1", "object_id": "home", "x": 700})";

    static std::string tank(const std::string& more) {
        return R"({"template": "asteroid01", "object_id": "tank", "x": 90, )" + more + "}";
    }

    /// Stepped past the simulation, which would end the scroll at once.
    void beginTransit() {
        // The target is the number 5 while the exit's id is the text "5", and the two must still
        // match. The exit leads back to the entrance, so a ship caught there would be sent round
        // again.
        play(R"({"template": "wormhole1", "x": 46, "id": 4, "target": 5},
                {"template": "wormhole1", "object_id": "exit", "x": 2000, "id": "5", "target": "4",
                 "angle": 3, "exitAngle": 10})");
        // An angle of 0 points up, so this sends the ship to the right, into the wormhole.
        ship().setDirection(PI / 2, 2);
        level().update(1);
        level().update(1);
        ASSERT_FALSE(ship().visible);
    }

    void returnToCheckpoint() { get<ReturnToCheckpointSig>().dispatch(); }
    int checkpointCount() { return get<CheckpointModel>().checkpointCount(); }

    Recording<ShipDockVO> docks_{get<DockShipSig>()};
    Recording<ShipDockVO> tankings_{get<TankShipSig>()};
    Recording<EndGameVO> failures_{get<EndGameSig>()};
};

TEST_F(LevelRunTest, DockingCompletesTheLevelASecondLater) {
    Recording disablings(get<DisableControlsSig>());
    play(ROCK_AND_HOME);
    touch("home");
    int steps = runUntil([&] { return !disablings.empty(); });
    EXPECT_THAT(docks_, IsEmpty());
    steps += runUntil([&] { return !docks_.empty(); });
    const Point berth = ship().position();
    // The level is completed 31 steps after docking, of which 30, one second, count towards the
    // time.
    EXPECT_EQ(runUntil([&] { return result().has_value(); }), 31);

    EXPECT_EQ(ship().position(), berth);
    // Each unit of fuel left takes a tenth of a second off the time. With 300 steps up to the
    // docking and 80 units left, the result would be 330 / 30 - 8 = 3 seconds.
    EXPECT_NEAR(result()->time, (steps + 30) / 30.0 - 0.1 * ship().fuel, 1e-9);
    EXPECT_EQ(result()->bestTime, -1);
    EXPECT_EQ(get<PlayerModel>().getBestTime(1), result()->time);

    // A won level is not taken up again.
    returnToCheckpoint();
    EXPECT_EQ(ship().position(), berth);
}

TEST_F(LevelRunTest, AReturnToACheckpointCountsAgainstTheAward) {
    for (const int returns : {0, 1, 2}) {
        play(ROCK_AND_HOME, {{"goldTime", 60}, {"silverTime", 60}, {"silverCheckpoints", 1}});
        for (int i = 0; i < returns; ++i) level().returnToCheckpoint(0, 0, 100);
        touch("home");
        EXPECT_EQ(runToEnd(), ScoreVO::FAIL_NONE);
        // The awards are consecutive numbers, so one return turns gold into silver and two turn it
        // into bronze.
        EXPECT_EQ(result()->award, ScoreVO::AWARD_GOLD - returns);
    }
}

TEST(Award, TheLimitsAreStrictAndGoldDoesNotNeedSilver) {
    struct Case {
        double time, checkpointsUsed, silverTime, silverCheckpoints, goldTime, goldCheckpoints;
        int award;
    };
    // A time equal to the limit misses the award, but a number of checkpoints equal to the limit
    // still earns it. In the sixth case the time of 4 is too slow for silver's 3 yet under gold's
    // 8, and gold is given. Limits of 0 leave bronze.
    const Case cases[] = {
        {4.9, 0, 8, 1, 5, 0, ScoreVO::AWARD_GOLD},   {4.9, 1, 8, 1, 5, 0, ScoreVO::AWARD_SILVER},
        {5, 0, 8, 1, 5, 0, ScoreVO::AWARD_SILVER},   {8, 0, 8, 1, 5, 0, ScoreVO::AWARD_BRONZE},
        {4.9, 2, 8, 1, 5, 0, ScoreVO::AWARD_BRONZE}, {4, 1, 3, 0, 8, 1, ScoreVO::AWARD_GOLD},
        {1, 0, 0, 0, 0, 0, ScoreVO::AWARD_BRONZE},
    };
    for (const Case& c : cases) {
        const ScoreVO score{.time = c.time,
                            .checkpointsUsed = c.checkpointsUsed,
                            .silverTime = c.silverTime,
                            .goldTime = c.goldTime,
                            .silverCheckpoints = c.silverCheckpoints,
                            .goldCheckpoints = c.goldCheckpoints};
        EXPECT_EQ(score.earnedAward(), c.award) << c.time << " s, " << c.checkpointsUsed;
    }
}

TEST_F(LevelRunTest, EachFailureIsReportedOnceAndLeavesTheJetsOff) {
    const std::pair<const char*, const char*> hazards[] = {
        {R"("template": "blackhole1", "x": 300)", ScoreVO::FAIL_BLACKHOLE},
        {R"("template": "hypernova1", "x": 3000, "countdown": 2)", ScoreVO::FAIL_HYPERNOVA},
        {R"("template": "comet1", "x": 300)", ScoreVO::FAIL_COMET},
        {R"("template": "duck", "x": 9000)", ScoreVO::FAIL_BORDER},
        {R"("template": "asteroid01", "x": 300)", ScoreVO::FAIL_OXYGEN},
    };
    for (const auto& [hazard, kind] : hazards) {
        failures_.clear();
        // Without fuel burn the ship can keep its jets firing up to the end. Oxygen falls by 1/30
        // in a step, so 70 last 2100 steps, whereas the usual 100 would need all of the 3000 steps
        // that runUntil allows.
        play(R"({"object_id": "hazard", )" + std::string(hazard) + "}",
             {{"fuelBurnRate", 0}, {"oxygenTotal", 70}});
        touch("hazard");
        EXPECT_EQ(runToEnd(), kind);
        EXPECT_FALSE(ship().jetsFiring()) << kind;

        const Point wreck = ship().position();
        // Lifting the pause must not set a lost ship moving again or report its loss a second
        // time.
        get<PauseLevelSig>().dispatch(false);
        run(3);
        EXPECT_EQ(ship().position(), wreck);
        const bool oxygen = result()->failType == ScoreVO::FAIL_OXYGEN;
        EXPECT_THAT(failures_, ElementsAre(FieldsAre(
                                   oxygen ? Dict::STR_FAILED_O2 : Dict::STR_FAILED_LOST, oxygen)));
    }
}

TEST_F(LevelRunTest, TheFirstEndInAStepStands) {
    // The black hole and the comet both lie on the ship and there is no oxygen, so three causes
    // meet in the first step.
    play(R"({"template": "blackhole1"}, {"template": "comet1"})", {{"oxygenTotal", 0}});
    EXPECT_EQ(result()->failType, ScoreVO::FAIL_COMET);
    EXPECT_THAT(failures_, SizeIs(1));
}

TEST_F(LevelRunTest, TheStepThatEndsALevelStillRunsToItsFinish) {
    play(tank(R"("bonusFuel": 50)") +
             R"(, {"template": "hypernova1", "x": 3000, "countdown": 0.09})",
         {{"fuelInitPercent", 10}});
    // The countdown of 0.09 seconds runs out in the third step, at 0.1. The tank adds one unit a
    // step, so the result is taken at 10 + 2 = 12, and the rest of that step still brings the ship
    // its third unit.
    EXPECT_EQ(runToEnd(), ScoreVO::FAIL_HYPERNOVA);
    EXPECT_EQ(result()->fuel, 12);
    EXPECT_EQ(ship().fuel, 13);
}

TEST_F(LevelRunTest, ACheckpointRestoresPlaceAndFuelButNotOxygen) {
    play(ROCK + R"(, {"template": "blackhole1", "object_id": "hole", "x": 700})");
    EXPECT_EQ(checkpointCount(), 1);
    touch("hole");
    EXPECT_EQ(runToEnd(), ScoreVO::FAIL_BLACKHOLE);

    const double oxygen = ship().oxygenLeft;
    returnToCheckpoint();
    EXPECT_EQ(ship().position(), Point{});
    EXPECT_EQ(ship().fuel, 100);
    EXPECT_EQ(ship().oxygenLeft, oxygen);
    EXPECT_FALSE(ship().getTargetBody());
    // The return uses up the checkpoint. The ship is back in orbit round the rock, so the next
    // step sets a new one.
    EXPECT_EQ(checkpointCount(), 0);
    step();
    EXPECT_EQ(checkpointCount(), 1);
}

TEST_F(LevelRunTest, AReturnEndsADocking) {
    play(ROCK_AND_HOME);
    touch("home");
    runUntil([&] { return !docks_.empty(); });
    returnToCheckpoint();
    // A docking completes after 31 steps, so 60 would be ample if it were still under way.
    run(60);
    EXPECT_FALSE(result());
    touch("home");
    EXPECT_EQ(runToEnd(), ScoreVO::FAIL_NONE);
}

TEST_F(LevelRunTest, AWormholeHidesTheShipUntilTheScrollEndsAndDoesNotTakeItBack) {
    Recording scrolls(get<ForcedScrollSig>());
    beginTransit();
    level().update(1);
    EXPECT_EQ(ship().position(), (Point{2000, 0}));
    // The exit's angle is in radians and its exitAngle in degrees.
    EXPECT_DOUBLE_EQ(ship().angle, 3 + toRadians(10));
    EXPECT_DOUBLE_EQ(ship().velocitySize(), std::sqrt(12));

    run(200);
    // 150 is the reach of a wormhole's gravity, so the ship has really got away. A second scroll
    // would mean that the exit had caught it.
    EXPECT_GT(distanceTo("exit"), 150);
    EXPECT_THAT(scrolls, ElementsAre(Point{2000, 0}));
}

TEST_F(LevelRunTest, ARestartForgetsATransit) {
    Recording reappearances(get<ShipReappearedSig>());
    beginTransit();
    level().restart(true);
    // The scroll of the old level may end after the restart and must not make the new ship
    // reappear.
    level().scrollFinished();
    EXPECT_THAT(reappearances, IsEmpty());
}

TEST_F(LevelRunTest, AFuelTankHoldsAFullShipUntilItIsGivenATarget) {
    play(tank(R"("bonusFuel": 50)"), {{"fuelInitPercent", 85}});
    run(40);
    EXPECT_EQ(ship().fuel, 100);
    // The ship needed 15 of the 50 units to get from 85 to 100, and the other 35 stay in the tank.
    EXPECT_EQ(body("tank")->getJSON()["bonusFuelRemains"], 35);
    EXPECT_EQ(ship().oxygenLeft, 100);
    EXPECT_EQ(checkpointCount(), 1);
    EXPECT_TRUE(tankings_.back().active);

    // Connected after the hold has begun, so it hears the release. The model must keep the place
    // that a listener gives the ship during that signal.
    const Connection scene = get<TankShipSig>().add([&] { edit(level().ship(), {{"x", 180}}); });
    touch("tank");
    step();
    EXPECT_FALSE(tankings_.back().active);
    EXPECT_NEAR(ship().x, 180, 1);
}

TEST_F(LevelRunTest, AnOxygenTankWidensTheGaugeAndLetsGoWhenEmpty) {
    Recording gauges(get<UpdateShipHUDSig>());
    play(tank(R"("bonusTime": 20)"));
    EXPECT_NEAR(runUntil([&] { return !tankings_.back().active; }), 30, 1);
    EXPECT_NEAR(gauges.back().oxygenTimeTotal, 120, 1e-9);
}

TEST_F(LevelRunTest, AHoldEndsWhenTheTankLeavesOrIsDeletedOrTheShipIsCalledBack) {
    const std::function<void()> endings[] = {
        [&] { run(10); },
        [&] { level().deleteBody(body("tank")); },
        [&] { returnToCheckpoint(); },
    };
    for (const auto& end : endings) {
        // Ten steps pass on about 10 of the 50 units, so the tank is not empty and the ship is not
        // full. In the first case it is the tank's own movement that ends the hold.
        play(tank(R"("bonusFuel": 50, "path_speed": 1, "path_waypoints": [[90, 0], [900, 0]])"),
             {{"fuelInitPercent", 10}});
        ASSERT_TRUE(tankings_.back().active);
        end();
        EXPECT_FALSE(tankings_.back().active);
    }
}

TEST_F(LevelRunTest, SnapshotsFollowTheShipAndRenewTheRestEveryThirteenthStep) {
    Recording snapshots(get<BulkUpdateSig>());
    play(ROCK_AND_HOME);
    touch("home");
    run(12);
    // One snapshot object is sent again and again and updated in place, so whoever keeps it sees
    // it change. After 12 steps its rock still has the old angle, while the ship in it is current.
    EXPECT_EQ(snapshots.back(), snapshots.front());
    EXPECT_EQ(snapshots.back()->GameObjects.at("rock")->angle, 0);
    EXPECT_THAT(snapshots.back()->ship, FieldsAre(ship().x, ship().y, ship().velocitySize(),
                                                  "enter_orbit", "rock", "rock"));
    EXPECT_EQ(snapshots.back()->clickTarget, "home");
    step();
    EXPECT_EQ(snapshots.back()->GameObjects.at("rock")->angle, body("rock")->angle);

    runUntil([&] { return !ship().hasOrbitalParent(); });
    EXPECT_THAT(snapshots.back()->ship, FieldsAre(_, _, _, "left_orbit", "rock", ""));
}

TEST_F(LevelRunTest, OneGuideIsDrawnInEveryStepButSentOnlyWhileThereIsFuel) {
    play(ROCK_AND_HOME);
    const PathGuideVO* guide = nullptr;
    int sent = 0;
    // Keeps the address of the guide instead of a copy, which works because the model goes on
    // using the same object. That lets the test see the changes made while no signal is sent.
    const Connection drawn = get<DrawPathGuideSig>().add([&](const PathGuideVO& received) {
        guide = &received;
        ++sent;
    });
    touch("home");
    step();
    ASSERT_EQ(sent, 1);
    ASSERT_EQ(guide->kind, PathGuideVO::KIND_ARCLINE);
    const double before = guide->a1;

    // Without fuel the ship goes round the rock, and the guide with it.
    ship().fuel = 0;
    run(3);
    EXPECT_EQ(sent, 1);
    EXPECT_NE(guide->a1, before);
    EXPECT_EQ(guide->a1, ship().prevParentShipAngle);
    EXPECT_EQ(guide->p2, body("home")->position());
}

TEST_F(LevelRunTest, ALongStepMovesThingsByOneFrameOnly) {
    play(ROCK);
    // However long the step, the rock turns and the oxygen falls as in one frame of 1/30 second.
    step(2);
    EXPECT_DOUBLE_EQ(body("rock")->angle, 0.02);
    EXPECT_DOUBLE_EQ(ship().oxygenLeft, 100 - 1.0 / 30);
}

TEST_F(LevelRunTest, AListenerMayRestartTheLevelInTheMiddleOfAStep) {
    play(ROCK_AND_HOME);
    // The listener is removed after its first call, or the updates of the restarted level would
    // restart it again.
    const Connection restart = get<BodyUpdatedSig>().addOnce([&] { level().restart(true); });
    Recording updates(get<BodyUpdatedSig>());
    step();
    // The level has three bodies, so a step carried on to its end would send more than this one
    // update. The full oxygen shows that the new level has not been charged for the abandoned
    // step.
    EXPECT_THAT(updates, SizeIs(1));
    EXPECT_EQ(ship().oxygenLeft, 100);
}

}  // namespace
}  // namespace voidhop
