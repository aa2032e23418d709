/*
 * Starts whole games in the test harness and checks the shell around the levels: the order of
 * start-up, the frames, sizes and keys that go out as signals, and the overlays for developers.
 * Results are read from the log, from the views in the game, and from Recordings of signals. A
 * Recording stands before the input that it is to catch.
 */
#include <gmock/gmock.h>

#include "game/signals/AppCommandSignals.h"
#include "game/view/mediators/OverlayMediators.h"
#include "harness/Game.h"
#include "harness/Log.h"
#include "platform/core/Json.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

using namespace testing;

TEST(Shell, StartsUpInOrder) {
    Device::current().launchParameters = {{"greeting", "hello"}};
    Game game;

    std::size_t at = 0;
    for (const char* line : {"Logger inited.", "Models attached.", "Services attached.",
                             "Signals attached to commands.", "Signals attached for views.",
                             "PLATFORM: ipad WIDTH: 1024 Capabs: 768", "lang setup done...",
                             "Parsing launchVars:", "greeting=\"hello\"", "Views attached.",
                             "App initialization started.", "App initialization finished.",
                             "--- Adding a view 'voidhop::GpuSpaceView' at #0",
                             "LevelListIpadView' at #1", "IntroView' at #2", "ErrorView' at #3",
                             "DebugView' at #4", "XBA loaded... pending reqs 2"}) {
        // Searching on from the last match is what checks the order: a line that stands only
        // before it is not found.
        at = logText().find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " is missing from\n" << logText();
    }

    // The log has already shown views #0 to #4, so five children mean that this signal adds none.
    game.get<AppInitedSig>().dispatch();
    EXPECT_EQ(game.root().numChildren(), 5);
}

TEST(Shell, SendsOneFrameAtATimeAndNoneWithoutFocus) {
    Game game;
    const Recording factors(game.get<EnterFrameSig>());
    game.stage().activated.dispatch();
    game.step();
    game.stage().deactivated.dispatch();
    game.wait(10);
    game.stage().activated.dispatch();
    game.step(2);

    // The wait without focus sends no frame. Its time comes back in the first frame afterwards, as
    // 300 on top of the usual 1, and the frame after that is an ordinary one again.
    EXPECT_THAT(factors, ElementsAre(1, DoubleNear(301, 1e-6), 1));
}

TEST(Shell, PassesOnResizesAndKeys) {
    Game game;
    const Recording sizes(game.get<AppResizeSig>());
    const Recording down(game.get<KeyDownSig>());
    const Recording up(game.get<KeyUpSig>());
    game.application().resizeWindow(1400, 768);
    game.input().keyDown('A');
    game.input().keyUp('B');

    EXPECT_THAT(sizes, ElementsAre(FieldsAre(1400, 768)));
    EXPECT_THAT(down, ElementsAre('A'));
    EXPECT_THAT(up, ElementsAre('B'));
}

TEST(Overlays, StayHiddenInTheShippedGame) {
    Game game;
    game.pressKey(key::BACKQUOTE);
    EXPECT_FALSE(game.find<ErrorView>().visible);
    EXPECT_FALSE(game.find<DebugView>().visible);
}

TEST(Overlays, ADevelopersConsoleFollowsTheEndOfTheLog) {
    Game game({.variant = {.platform = "ipad", .allowEditor = true}});
    const auto& console = game.find<ErrorView>();
    const auto& text = dynamic_cast<TextField&>(*console.children().front());
    game.pressKey(key::BACKQUOTE);
    EXPECT_TRUE(console.visible && game.find<DebugView>().visible);

    for (int line = 0; line < 200; ++line) game.stage().activated.dispatch();
    game.skipIntro();
    EXPECT_THAT(text.text(), EndsWith("Level list loaded."));
    EXPECT_LT(text.y, 0);
    // The text ends 30 above the bottom of the window: one 1000 high would stand at y = -262, with
    // its first lines out of sight.
    EXPECT_DOUBLE_EQ(text.y + text.textHeight(), 768 - 30);

    game.pressKey(key::BACKQUOTE);
    EXPECT_FALSE(console.visible || game.find<DebugView>().visible);
}

TEST(Overlays, TheConsoleBreaksALineThatHasNoBlankToBreakAt) {
    Game game({.variant = {.platform = "ipad", .allowEditor = true}});
    const auto& text = dynamic_cast<TextField&>(*game.find<ErrorView>().children().front());
    Json record;
    for (int body = 0; body < 100; ++body) record["body-" + std::to_string(body)] = body;
    Logger::info("exporting 7:", record.dump());
    game.pressKey(key::BACKQUOTE);

    // The text still ends with the unbroken record, so the breaks are a matter of layout and
    // nothing is inserted.
    EXPECT_THAT(text.text(), EndsWith(record.dump()));
    EXPECT_LE(text.x + text.textWidth(), 1024 - 30);
}

TEST(Overlays, TheAdvertisingLayerHandsOverItsClipAndStaysHidden) {
    Game game;
    const Recording handed(game.get<TallyoInitSig>());
    // The mapping has to be there before the view is added, since adding it is what brings the
    // mediator in.
    game.get<MediatorMap>().map<TallyoView, TallyoViewMediator>();
    const auto layer = game.root().add<TallyoView>();

    EXPECT_THAT(handed, ElementsAre(layer->tallyoLayer.get()));
    EXPECT_FALSE(layer->visible);
}

}  // namespace
}  // namespace voidhop
