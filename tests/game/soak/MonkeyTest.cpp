// VOIDHOP_MONKEY_EVENTS and VOIDHOP_MONKEY_SEED make each of these runs a longer or another one.

#include "game/soak/Monkey.h"

#include <gmock/gmock.h>

#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/soak/Soak.h"
#include "game/view/components/LevelMapView.h"
#include "harness/EditedGame.h"
#include "harness/Log.h"
#include "harness/PlayedGame.h"

namespace voidhop {
namespace {

using namespace testing;

const int EVENTS = dial("VOIDHOP_MONKEY_EVENTS", 2000);
const int SEED = dial("VOIDHOP_MONKEY_SEED", 1);

constexpr int SPREES_PER_EDITED_LEVEL = 4;

/// A short run goes on until it has reached what it is there for, but not for ever.
bool goesOn(int events, bool reached) {
    return events < EVENTS || (!reached && events < 50'000);
}

/// Leaves the monkey alone for a few moods; then the way back must still be open.
void spree(Monkey& monkey) {
    for (int mood = 0; mood < 4; ++mood) monkey.play(150);
    monkey.standBack();
}

/// By the buttons on the screen, since not every device has a back key.
void walkBackToTheMap(PlayedGame& game) {
    game.skipIntro();
    // A launch may be under way.
    game.step(3);
    if (game.find<LevelMapView>().visible) return;
    const SceneWindows& windows = game.windows();
    ASSERT_TRUE(game.scene().hasGpuStage()) << "neither the map nor a level is shown";
    if (!windows.showsResult() && !windows.pauseMenu.shown()) game.tap(*game.hud().pauseButton);
    game.tap(windows.pauseMenu.shown() ? windows.pauseMenu.btnExit()
             : game.won()              ? windows.completeMenu.btnBackToMap()
                                       : windows.endMenu.btnBackToMap());
    game.step(3);
    ASSERT_TRUE(game.find<LevelMapView>().visible);
    ASSERT_FALSE(game.scene().hasGpuStage());
}

using MonkeyPlays = TestWithParam<const char*>;
INSTANTIATE_TEST_SUITE_P(Soak, MonkeyPlays, Values("ipad", "desktop"),
                         [](const auto& platform) { return platform.param; });

TEST_P(MonkeyPlays, AndThereIsAlwaysAWayBackToTheMap) {
    writeArena();
    storeOpenCampaign();
    PlayedGame game({.variant = {.platform = GetParam()}, .window = true});
    const Recording starts(game.get<RestartedLevelSig>());
    const Recording wins(game.get<CompleteGameSig>());
    const Recording losses(game.get<EndGameSig>());
    const auto wonAndLost = [&] { return !wins.empty() && !losses.empty(); };

    for (Monkey monkey(game, SEED); goesOn(monkey.events(), wonAndLost());) {
        SCOPED_TRACE(Message() << "in the spree from event " << monkey.events());
        ASSERT_NO_THROW(spree(monkey));
        ASSERT_NO_FATAL_FAILURE(walkBackToTheMap(game));
        // By itself it would seldom get far along the map, or sit through a countdown.
        if (monkey.oneIn(4)) continue;
        game.launchLevel(!wonAndLost() || monkey.oneIn(2) ? ARENA : monkey.oneOf(shippedLevels()));
        if (!monkey.oneIn(4)) game.pressStart();
    }

    const std::size_t error = logText().find("(ee)");
    EXPECT_EQ(error, std::string::npos) << logText().substr(error, 200);
    std::cout << starts.size() << " starts, " << wins.size() << " wins, " << losses.size()
              << " losses\n";
    EXPECT_TRUE(wonAndLost());
}

TEST(MonkeyEdits, AndThereIsAlwaysAWayBackToEditing) {
    writeArena();
    int level = ARENA, events = 0, saves = 0;
    while (goesOn(events, saves > 0)) {
        // Whatever the monkey has saved of it before must open again.
        EditedGame game(level, /*window=*/true);
        const Recording exports(game.get<LevelExportedSig>());
        Monkey monkey(game, SEED + events);
        for (int round = 0; round < SPREES_PER_EDITED_LEVEL; ++round) {
            SCOPED_TRACE(Message() << "in the spree from event " << events + monkey.events());
            ASSERT_NO_THROW(spree(monkey));
            if (game.editor().timeRunning()) game.pressKey(key::SPACE);
            ASSERT_TRUE(Game::isShown(game.editor()));
        }
        events += monkey.events();
        saves += std::ranges::count(exports, true);
        level = monkey.oneIn(4) ? ARENA : monkey.oneOf(shippedLevels());
    }

    std::cout << saves << " saves\n";
    EXPECT_GT(saves, 0);
}

}  // namespace
}  // namespace voidhop
