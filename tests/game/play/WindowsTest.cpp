#include "PlayFixture.h"
#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/windows/CompleteGameWindow.h"
#include "game/view/subcomponents/windows/Countdown.h"
#include "game/view/subcomponents/windows/PauseWindow.h"

namespace voidhop {
namespace {

TEST(Countdown, OneLongStepSoundsEveryMarkItCrossesAndEnds) {
    const Game game;
    Countdown countdown;
    const char* const marks[] = {"snd_countdown_3", "snd_countdown_2", "snd_countdown_1",
                                 "snd_blast_off"};
    for (const char* sound : marks) heard(sound);
    countdown.update(4);
    EXPECT_FALSE(heard("snd_countdown_3")) << "not yet started";

    countdown.resetCountdown();
    countdown.show();
    countdown.startCountDown();
    EXPECT_TRUE(heard("snd_countdown_3"));
    countdown.update(0);
    EXPECT_FALSE(countdown.countdownFinished());

    countdown.update(4);
    for (const char* sound : std::span(marks).subspan(1)) EXPECT_TRUE(heard(sound)) << sound;
    EXPECT_TRUE(countdown.countdownFinished());
    countdown.update(1);
    EXPECT_FALSE(heard("snd_blast_off")) << "once per countdown";

    countdown.show();
    EXPECT_FALSE(countdown.countdownFinished());
}

TEST(PauseWindow, TheSwitchesStandBelowTheMenuOrInItsPlaceAndCloseUpWithoutFullScreen) {
    const Game game;
    const auto panel = [](const PauseWindow& window, const char* name) -> Clip& {
        return window.pauseMenuMC().clip(name);
    };

    const PauseWindow paused;
    const PauseWindow onTheMap(/*settingsOnly=*/true);
    const Clip& menu = panel(paused, "menu");
    EXPECT_EQ(panel(paused, "settings").y, menu.y + menu.height());
    EXPECT_EQ(panel(onTheMap, "settings").y, menu.y);

    ConfigModel::ALLOWED_FULLSCREEN = true;
    const PauseWindow wide(true, /*useVerticalMenu=*/false);
    ConfigModel::ALLOWED_FULLSCREEN = false;
    const PauseWindow narrow(true, false);
    const Clip& withSwitch = panel(wide, "settings_horizontal");
    const Clip& without = panel(narrow, "settings_horizontal");
    EXPECT_TRUE(wide.checkboxFullscreen()->visible);
    EXPECT_FALSE(narrow.checkboxFullscreen()->visible);
    EXPECT_EQ(without.clip("bgr").width(), withSwitch.clip("bgr").width() - 116);
    EXPECT_EQ(without.x, withSwitch.x + 116);
}

struct Result {
    int award;
    double bestTime;
    const char* headline;
    /// Of the next award; none after gold.
    const char* nextTime = nullptr;
    const char* nextCheckpoints = nullptr;
};

const Result RESULTS[] = {
    {ScoreVO::AWARD_BRONZE, -1, "LEVEL 7\nNEW HIGH SCORE", "TIME: 01:00.00", "CHECKPOINT USED: 2x"},
    {ScoreVO::AWARD_SILVER, 61.5, "LEVEL 7", "TIME: 00:30.00", "CHECKPOINT USED: 1x"},
    {ScoreVO::AWARD_GOLD, 61.6, "LEVEL 7\nNEW HIGH SCORE"},
};

using Completed = testing::TestWithParam<Result>;

TEST_P(Completed, ShowsTheAwardTheRecordAndWhatTheNextAwardTakes) {
    const Game game;
    CompleteGameWindow window;
    const Clip& clip = dynamic_cast<const Clip&>(*window.children().front());
    const Clip& box = clip.clip("awardBox");
    window.showScore({.time = 61.5,
                      .bestTime = GetParam().bestTime,
                      .level_id = LEVEL,
                      .checkpointsUsed = 0,
                      .silverTime = 60,
                      .goldTime = 30,
                      .silverCheckpoints = 2,
                      .goldCheckpoints = 1,
                      .award = GetParam().award});

    EXPECT_EQ(clip.textField("highScoreLabel").text(), GetParam().headline);
    EXPECT_EQ(clip.textField("checkpoints").text(), "CHECKPOINT USED: 0");
    EXPECT_EQ(clip.clip("award").currentFrame(), GetParam().award);
    ASSERT_EQ(box.visible, GetParam().nextTime != nullptr);
    if (!box.visible) return;
    EXPECT_EQ(box.clip("award").currentFrame(), GetParam().award + 1);
    EXPECT_EQ(box.textField("time").text(), GetParam().nextTime);
    EXPECT_EQ(box.textField("checkpoints").text(), GetParam().nextCheckpoints);
}

INSTANTIATE_TEST_SUITE_P(EachAward, Completed, testing::ValuesIn(RESULTS));

}  // namespace
}  // namespace voidhop
