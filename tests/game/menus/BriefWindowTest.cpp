/*
 * Tests the mission brief on its own, in a game whose only screen is the brief window. Data goes
 * in through showInfo() or show(), and the fixture's helpers read the named fields and medal clips
 * back, turning a hidden one into an empty text or 0. The expectations can thus state in one value
 * both what is shown and that nothing is.
 */
#include "game/view/subcomponents/windows/BriefWindow.h"

#include <gmock/gmock.h>

#include "harness/Game.h"
#include "platform/core/Json.h"

namespace voidhop {
namespace {

struct MissionBrief : testing::Test {
    /// Empty for a field that is hidden.
    std::string text(const char* name) {
        const auto& field = game.find<TextField>(name);
        return field.visible ? field.text() : "";
    }

    /// 0 for a medal that is hidden.
    int medal(const char* name) {
        const auto& clip = game.find<Clip>(name);
        return clip.visible ? clip.currentFrame() : 0;
    }

    Game game{{.variant = {.platform = "ipad", .screens = {[](auto&) {}, createBrief}}}};
    BriefWindow& brief = game.find<BriefWindow>();

    static std::vector<Container::Child> createBrief() { return {std::make_shared<BriefWindow>()}; }
};

TEST_F(MissionBrief, ShowsTheRecordAndWhatTheNextAwardTakes) {
    const Json limits{{"silverTime", 20}, {"goldTime", 10}, {"silverCheckpoints", 1}};
    // A time of 0 means no record; the first award then takes the oxygen time, 100 seconds if the
    // settings give none. With these limits 15.5 s and one checkpoint earn medal 2, but exactly 20
    // s earns nothing, as the limit must be beaten. At 5 s, no checkpoint earns medal 3, one earns
    // medal 2 and two earn none. A gold time without a silver time awards nothing.
    const struct {
        Json settings;
        double time, checkpoints;
        std::string bestTime;
        int award;
        std::string nextTime;
        int nextAward;
    } cases[] = {
        {limits, 0, 0, "", 0, "01:40.00", 1},
        {{{"oxygenTotal", 45}}, 0, 0, "", 0, "00:45.00", 1},
        {limits, 15.5, 1, "00:15.50", 2, "00:10.00", 3},
        {limits, 20, 0, "00:20.00", 0, "", 0},
        {limits, 5, 0, "00:05.00", 3, "", 0},
        {limits, 5, 1, "00:05.00", 2, "00:10.00", 3},
        {limits, 5, 2, "00:05.00", 0, "", 0},
        {{{"goldTime", 10}}, 5, 0, "00:05.00", 0, "", 0},
    };
    for (const auto& expected : cases) {
        const Json data{{"map_config", {{"settings", expected.settings}}},
                        {"bestTime", expected.time},
                        {"bestCheckpoints", expected.checkpoints}};
        SCOPED_TRACE(data.dump());
        brief.showInfo(data, 1);
        EXPECT_EQ(text("bestTime"), expected.bestTime);
        EXPECT_EQ(text("bestTimeLabel").empty(), expected.bestTime.empty());
        EXPECT_EQ(medal("award"), expected.award);
        EXPECT_EQ(text("nextAward"), expected.nextTime);
        EXPECT_EQ(medal("nextAwardImage"), expected.nextAward);
    }
}

TEST_F(MissionBrief, ListsTheElementsThatHaveANameAndKeepsThemForTheSameLevel) {
    // The comet has a count but no display name, so it is left out of both columns, which must
    // stay in step line by line.
    brief.showInfo({{"overview", {{"asteroid", 6}, {"blackhole", 1}, {"comet", 2}, {"junk", 0}}}},
                   12);
    brief.show({.id = 12});
    EXPECT_EQ(text("level"), "LEVEL 12");
    EXPECT_EQ(text("element_list"), "ASTEROIDS\nBLACK HOLE\n");
    EXPECT_EQ(text("element_count"), "6\n1\n");

    // Another level's id must clear the list, or level 13 would show the elements of 12.
    brief.show({.id = 13});
    EXPECT_EQ(text("element_list"), "");
}

}  // namespace
}  // namespace voidhop
