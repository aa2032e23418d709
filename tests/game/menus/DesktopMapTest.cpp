/*
 * Exercises the desktop map, where levels are nodes on layers that pan at different speeds. Levels
 * 1 and 2 are finished and 3 is the next one, except in the late-campaign test, which brings its
 * own progress. Gestures go through the simulated pointer, and the results are read from node
 * frames, marker labels and the brief.
 */
#include "game/menus/MapScreen.h"
#include "game/view/components/LevelListView.h"

namespace voidhop {
namespace {

using namespace testing;

constexpr Point EMPTY_SKY{300, 90};

struct DesktopMap : Test {
    // Panning moves the nodes, so the place has to be asked for again after each drag.
    Point placeOf(int id) { return view.node(id).localToGlobal({}); }

    std::vector<std::string> markers() {
        std::vector<std::string> texts;
        for (const auto* label : game.findAll<TextField>("level_text")) {
            if (Game::isShown(*label)) texts.push_back(label->text());
        }
        return texts;
    }

    MapScreen game{DESKTOP, TWO_FINISHED};
    LevelListView& view = game.find<LevelListView>();
};

TEST_F(DesktopMap, GreetsThePlayerAndPopsUpTheNextLevel) {
    EXPECT_EQ(game.find<TextField>("login").text(),
              "CPT. GUEST LOGGED IN\nENTER NAVIGATION COORDINATES:");
    // Frame 1 is a finished level, 3 the next one to play and 2 a locked one.
    for (const auto& [id, frame] : {std::pair(2, 1), {3, 3}, {4, 2}, {43, 2}}) {
        EXPECT_EQ(view.node(id).currentFrame(), frame) << id;
    }
    EXPECT_EQ(game.briefText("level"), "LEVEL 3");
    EXPECT_THAT(markers(), ElementsAre("LEVEL 03"));
    EXPECT_FALSE(Game::isShown(*view.settingsMenu->btnInfo()));

    game.hover(placeOf(12));
    // The next level keeps its marker while another node is hovered.
    EXPECT_THAT(markers(), ElementsAre("LEVEL 03", "LEVEL 12"));
}

TEST_F(DesktopMap, BlastOffShowsEachTimeAnOpenLevelsBriefOpens) {
    const Recording requests(game.get<RequestLevelInfoSig>());
    for (const int id : {3, 4, 1, 1}) {
        game.tap(view.btnClose());
        EXPECT_FALSE(view.brief->visible);
        game.tap(placeOf(id));
        EXPECT_EQ(game.briefText("level"), "LEVEL " + std::to_string(id));
        EXPECT_EQ(game.briefText("element_count"), "1\n");
        EXPECT_EQ(Game::isShown(view.btnBlastoff()), id != 4);
    }
    // Level 3 was loaded when the map opened, and the second tap on 1 finds it still loaded, so
    // neither sends a request.
    EXPECT_THAT(requests, ElementsAre(4, 1));
}

TEST_F(DesktopMap, DraggingPansEachLayerAtItsOwnSpeedAndReachesEveryLevel) {
    const auto layerX = [&](const char* name) { return view.sector().clip(name).x; };
    const double far = layerX("level1");
    const double near = layerX("level5");
    game.drag(EMPTY_SKY, EMPTY_SKY - Point{100, 0}, 4);
    // The layer of level 1 follows at a fifth of the pointer's pace, 20 px for 100, while that of
    // level 5 keeps up with it.
    EXPECT_NEAR(layerX("level1"), far - 20, 1e-9);
    EXPECT_NEAR(layerX("level5"), near - 100, 1e-9);
    EXPECT_FALSE(view.brief->visible);

    for (int drags = 0; drags < 5; ++drags) game.drag(EMPTY_SKY, {0, 90}, 2);
    game.hover(EMPTY_SKY);
    // The drags add up to 100 + 5 * 300 = 1600 px, but the near layer stops 900 px from its start,
    // at the end of the map.
    EXPECT_NEAR(layerX("level5"), near - 900, 1e-9);
    game.tap(placeOf(43));
    EXPECT_EQ(game.briefText("level"), "LEVEL 43");
}

TEST(DesktopMapLateInTheCampaign, OpensWithTheNextLevelInView) {
    MapScreen game(DESKTOP, R"({"42": [30, 0, 1], "43": []})");
    EXPECT_EQ(game.briefText("level"), "LEVEL 43");
    const TextField& marker = game.find<TextField>("level_text");
    EXPECT_LT(marker.localToGlobal({marker.width(), 0}).x, game.stage().stageWidth());
}

TEST_F(DesktopMap, TheMarkerStaysOnItsNodeThroughAResize) {
    game.application().resizeWindow(1792, 768);
    EXPECT_EQ(game.find<TextField>("level_text").parent()->position(), placeOf(3));
}

TEST_F(DesktopMap, AMarkerBesideAnEdgeShowsItsWholeLabelAndStillPointsAtItsNode) {
    const double width = game.stage().stageWidth();
    // Each node just whole on the stage.
    for (const auto& [id, x] : {std::pair(27, width - 15), {2, 15.0}}) {
        // The layers follow the pointer at different speeds, so the node comes closer by steps.
        for (int step = 0; step < 40; ++step) view.drag(x - placeOf(id).x);
        ASSERT_NEAR(placeOf(id).x, x, 0.5);
        game.hover(placeOf(id));
        const auto labels = game.findAll<TextField>("level_text");
        const auto shown =
            std::ranges::find_if(labels, [](auto* label) { return Game::isShown(*label); });
        ASSERT_NE(shown, labels.end());
        const TextField& label = **shown;
        EXPECT_EQ(label.text(), "LEVEL " + std::string(id < 10 ? "0" : "") + std::to_string(id));
        // Only the label is shifted to fit the stage; the marker itself must stay exactly on the
        // node.
        EXPECT_EQ(label.parent()->position(), placeOf(id));
        EXPECT_GE(label.localToGlobal({0, 0}).x, 0) << id;
        EXPECT_LE(label.localToGlobal({label.width(), 0}).x, width) << id;
    }
}

TEST_F(DesktopMap, TheFullScreenSwitchWorksAndIsNotSaved) {
    const Recording saves(game.get<SaveSettingsSig>());
    const Clip& checkbox = *view.settingsMenu->checkboxFullscreen();
    game.tap(view.settingsMenu->btnPause());
    for (const bool on : {true, false}) {
        game.tap(checkbox);
        EXPECT_EQ(game.stage().fullScreen, on);
        EXPECT_EQ(checkbox.currentFrame(), on ? Buttons::ON : Buttons::OFF);
    }
    // Both switches, on and off, must go by without a request to save.
    EXPECT_THAT(saves, IsEmpty());
}

}  // namespace
}  // namespace voidhop
