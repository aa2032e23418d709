#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

#include "game/model/LevelModel.h"
#include "game/signals/GameEventSignals.h"
#include "harness/Store.h"
#include "pilot/Pilot.h"

namespace voidhop {
namespace {

constexpr int LEVEL_COUNT = 43;
constexpr int LAST_LEVEL_WON_BY_HOLDING_HOME = 3;
/// The part of the screen that the gauges and buttons leave free.
const Rect CLEAR_OF_GAUGES{30, 90, 1024 - 60, 768 - 120};

TEST(Campaign, IsWonWithGoldFromTheFirstLevelToTheLast) {
    PlayedGame game;
    game.launchLevel(1);
    for (int id = 1; id <= LEVEL_COUNT; ++id) {
        game.pressStart();
        const Flight flight = Pilot(game).fly(FlightPlan::ofLevel(id));
        ASSERT_TRUE(flight.score) << "level " << id << ": " << flight.trouble;
        ASSERT_EQ(flight.score->level_id, id);

        const Clip& next = game.windows().completeMenu.btnNextLevel();
        ASSERT_EQ(next.visible, id < LEVEL_COUNT);
        if (next.visible) game.tap(next);
        game.step(2);
    }

    const Json progress = readStore()["finishedLevels"];
    for (int id = 1; id <= LEVEL_COUNT; ++id) {
        EXPECT_EQ(progress.at(std::to_string(id)).at(2), ScoreVO::AWARD_GOLD) << "level " << id;
    }
}

// The speed bar of the lesson is full at 15, and the rock must be able to fill it.
TEST(Campaign, TheWindUpRockReachesTheEndOfTheSpeedBar) {
    PlayedGame game;
    game.startLevel(4);
    const Flight flight = Pilot(game).fly(FlightPlan::parse("hold asteroid-391 for 7 s"));
    EXPECT_NEAR(std::ranges::max(flight.track, {}, &Flight::Moment::speed).speed, 15, 0.05);
}

struct CampaignLevel : testing::TestWithParam<int> {
    const int id = GetParam();
    const FlightPlan plan = FlightPlan::ofLevel(id);
    PlayedGame game;
};

TEST_P(CampaignLevel, StartsInViewAndAtPeace) {
    game.startLevel(id);
    EXPECT_EQ(game.camera().border.topLeft(), Point());
    EXPECT_TRUE(CLEAR_OF_GAUGES.contains(game.camera().toScreen(game.ship().position())));
    game.wait(5);
    EXPECT_FALSE(game.lost());
}

// The camera does not follow the ship, so the player must see the way home before setting off.
TEST_P(CampaignLevel, ShowsTheWholeRouteAtTheStart) {
    const std::vector<Flight::Moment> track = Pilot(game).flyLevel(id, plan).track;
    game.pressKey(key::BACK);
    game.startLevel(id);
    const auto hidden = std::ranges::find_if(track, [&](const Flight::Moment& moment) {
        return !CLEAR_OF_GAUGES.contains(game.camera().toScreen(moment.position));
    });
    EXPECT_TRUE(hidden == track.end())
        << "hidden at " << hidden->position.x << ", " << hidden->position.y << " in frame "
        << hidden - track.begin();
}

// The lessons and the flight plans find bodies by these names, and the editor makes new ones alike.
TEST_P(CampaignLevel, NamesEachBodyByItsKindAndANumber) {
    game.startLevel(id);
    std::set<std::string> names;
    for (const auto& body : game.get<LevelModel>().bodies()) {
        std::smatch number;
        const std::regex form(body->behaviour + "-([0-9]+)");
        if (std::regex_match(body->object_id, number, form)) {
            EXPECT_THAT(std::stoi(number[1]), testing::AllOf(testing::Ge(1), testing::Le(1000)));
        } else {
            ADD_FAILURE() << body->object_id << " is no " << body->behaviour;
        }
        EXPECT_TRUE(names.insert(body->object_id).second) << body->object_id << " twice";
    }
}

TEST_P(CampaignLevel, HasFairAwardsAndForgivesAHumanHand) {
    const Flight flight = Pilot(game).flyLevel(id, plan);
    ASSERT_TRUE(flight.score) << flight.trouble;
    EXPECT_NEAR(flight.score->goldTime / flight.score->time, 1.1, 0.04);
    EXPECT_NEAR(flight.score->silverTime / flight.score->time, 1.4, 0.08);

    int wins = 0;
    for (int seed = 1; seed <= 10; ++seed)
        wins += Pilot(game, seed).flyLevel(id, plan).score.has_value();
    EXPECT_GE(wins, 9);

    // The straight line home, with the most fuel left, is where a time would come closest to 0.
    const std::optional<ScoreVO> direct = Pilot(game).flyLevel(id, justHoldingHome(game)).score;
    if (id > LAST_LEVEL_WON_BY_HOLDING_HOME) {
        EXPECT_FALSE(direct);
    } else if (direct) {
        EXPECT_GT(direct->time, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sector1, CampaignLevel, testing::Range(1, LEVEL_COUNT + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace voidhop
