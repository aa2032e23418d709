/*
 * Checks, once for each supported language, that texts fit into their fields and are large enough
 * to read. Each test gets a game on a device set to that language, fills views with wide values
 * where they take any, and walks the tree of display objects under them.
 */
#include <gtest/gtest.h>

#include "game/resources/Dict.h"
#include "game/view/components/IntroView.h"
#include "game/view/subcomponents/windows/BriefWindow.h"
#include "game/view/subcomponents/windows/CompleteGameWindow.h"
#include "game/view/subcomponents/windows/Countdown.h"
#include "game/view/subcomponents/windows/EndGameWindow.h"
#include "game/view/subcomponents/windows/PauseWindow.h"
#include "game/view/tutorials/Lessons.h"
#include "harness/Game.h"
#include "platform/core/Json.h"
#include "platform/display/TextField.h"

namespace voidhop {
namespace {

constexpr double SMALLEST_READABLE_SIZE = 13;
/// Of the levels' numbers, one with the widest digits.
constexpr int WIDE_LEVEL_ID = 40;

std::string wideLevelLine() {
    return Dict::STR_MAP_LEVEL + " " + std::to_string(WIDE_LEVEL_ID);
}

/// Checks every text under `root`, shown or not, and returns how many there are.
int checkLabels(const DisplayObject& root, double scale = 1) {
    // Scales multiply on the way down: a field of size 26 under a parent scaled to 0.5 counts as
    // 13, which just passes. Whatever stands above the first root is not included.
    scale *= root.scaleY;
    if (const auto* field = dynamic_cast<const TextField*>(&root)) {
        // An empty field is not counted, so a view whose fields are all empty is reported by
        // `expectLabelsFit`.
        if (field->text().empty()) return 0;
        // Names the field and its text in each failure below.
        SCOPED_TRACE(field->name + ": " + field->text());
        EXPECT_LE(field->textWidth(), field->localBounds().width);
        EXPECT_LE(field->textHeight(), field->localBounds().height);
        EXPECT_GE(field->format().size * scale, SMALLEST_READABLE_SIZE);
        return 1;
    }
    int count = 0;
    if (const Container* container = root.asContainer()) {
        for (const auto& child : container->children()) count += checkLabels(*child, scale);
    }
    return count;
}

// Finding no text at all is a failure too, or a view that was never filled would pass unchecked.
void expectLabelsFit(const DisplayObject& root) {
    EXPECT_GT(checkLabels(root), 0);
}

class Labels : public testing::TestWithParam<std::string_view> {
protected:
    // The game is a member and so already built here. If it did not take up the language, the test
    // body is skipped instead of measuring the wrong texts.
    void SetUp() override { ASSERT_EQ(Dict::lang, GetParam()); }

    // Static, like GoogleTest's `GetParam`, as it is called while the fixture's members are still
    // being initialised.
    static Device deviceInLanguage() {
        Device device = Device::current();
        device.language = GetParam();
        return device;
    }

    Game game{{.device = deviceInLanguage()}};
};

TEST_P(Labels, FitOnTheTitleAndTheMaps) {
    game.skipIntro();
    expectLabelsFit(game.find<IntroView>());
    // Goes up to the parent, so that the texts beside this field are checked as well.
    expectLabelsFit(*game.find<TextField>("login").parent());

    const Clip marker("map_pointer_up");
    marker.textField("level_text").setText(wideLevelLine());
    expectLabelsFit(marker);

    Json level = {{"bestTime", 600},
                  {"map_config", {{"settings", {{"silverTime", 601}, {"goldTime", 540}}}}}};
    for (const char* element :
         {"asteroid", "blackhole", "dustfield", "fueltank", "junk", "oxygentank", "wormhole"}) {
        // The first write creates the overview object. Each count gets three digits.
        level["overview"][element] = 100;
    }
    BriefWindow& brief = game.find<BriefWindow>();
    brief.showInfo(level, WIDE_LEVEL_ID);
    expectLabelsFit(brief);
}

TEST_P(Labels, FitInTheWindows) {
    expectLabelsFit(Countdown());

    // Both layouts are built, each with the caption set before it is measured.
    for (const bool vertical : {true, false}) {
        PauseWindow pause(false, vertical);
        pause.updateLang();
        pause.setCaption(wideLevelLine() + " " + Dict::STR_PAUSE_PAUSED);
        expectLabelsFit(pause);
    }

    EndGameWindow failed;
    // One window takes both reasons in turn, so each is measured after it replaced the text
    // before.
    for (const std::string& reason : {Dict::STR_FAILED_LOST, Dict::STR_FAILED_O2}) {
        failed.setLabel(reason);
        expectLabelsFit(failed);
    }

    ScoreVO record{.time = 600, .bestTime = -1, .level_id = WIDE_LEVEL_ID};
    record.award = ScoreVO::AWARD_BRONZE;
    record.checkpointsUsed = record.silverCheckpoints = 100;
    CompleteGameWindow complete;
    complete.showScore(record);
    expectLabelsFit(complete);
}

TEST_P(Labels, FitInTheLessons) {
    // Set before the lessons below are built, as they are measured right after construction.
    tutorial1::lang = Dict::lang;
    expectLabelsFit(tutorial1_1());
    expectLabelsFit(tutorial1_2());
    expectLabelsFit(tutorial1_4());
}

// The last argument names each test after its language. GoogleTest wants such names to be unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Languages, Labels, testing::ValuesIn(Dict::LANGS_SUPPORTED),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace voidhop
