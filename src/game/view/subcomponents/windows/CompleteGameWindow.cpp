/*
 * Shows the result of a finished level from a `ScoreVO`: time, checkpoints, medal, a headline for
 * a record and what the next award asks for. The fixed labels are set apart from the score, in
 * `updateLang`, so a change of language needs `showScore` again to renew the other lines.
 */
#include "game/view/subcomponents/windows/CompleteGameWindow.h"

#include "game/resources/Dict.h"
#include "game/signals/ValueObjects.h"
#include "game/utils/GeometryUtils.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

std::string checkpointsLine(double count) {
    return Dict::STR_RESULT_CHECKPOINTSUSED + ": " + numberText(count);
}

std::string headline(const ScoreVO& score) {
    const std::string level = Dict::STR_MAP_LEVEL + " " + numberText(score.level_id);
    // A `bestTime` of -1 means there was none before, so any stored time is a record. Equalling
    // the best is not: 50 against 50 gives only the level's name.
    const bool isRecord = score.stored && (score.bestTime == -1 || score.time < score.bestTime);
    return isRecord ? level + "\n" + Dict::STR_RESULT_HIGH_SCORE : level;
}

}  // namespace

CompleteGameWindow::CompleteGameWindow() : ClipWindow("complete_window") {
    updateLang();
}

void CompleteGameWindow::updateLang() {
    buttons_.setUpLabelled(btnRestart(), Dict::STR_PAUSE_RESTART);
    buttons_.setUpLabelled(btnBackToMap(), Dict::STR_PAUSE_BACKTOMAP);
    buttons_.setUpLabelled(btnNextLevel(), Dict::STR_RESULT_NEXTLEVEL);
    Dict::langTextField(clip_->textField("awardReceivedText"), Dict::STR_RESULT_AWARD);
    Dict::langTextField(clip_->clip("awardBox").textField("nextAwardReqsLabel"),
                        Dict::STR_RESULT_NEXTAWARD);
}

void CompleteGameWindow::showScore(const ScoreVO& score) {
    Dict::langTextField(clip_->textField("time"), GeometryUtils::formatTime(score.time));
    Dict::langTextField(clip_->textField("checkpoints"), checkpointsLine(score.checkpointsUsed));
    Dict::langTextField(clip_->textField("highScoreLabel"), headline(score));
    // The award number selects the medal's frame.
    clip_->clip("award").gotoAndStop(score.award);
    showNextAward(score);
    // A `nextLevel` of -1 means there is none to go on to.
    btnNextLevel().visible = score.nextLevel != -1;
}

void CompleteGameWindow::showNextAward(const ScoreVO& score) {
    Clip& box = clip_->clip("awardBox");
    box.visible = score.award != ScoreVO::AWARD_GOLD;
    // Nothing lies beyond gold, so the hidden box keeps its old texts.
    if (!box.visible) return;

    // After bronze the limits for silver apply; any other award that gets here is measured against
    // gold.
    const bool silverIsNext = score.award == ScoreVO::AWARD_BRONZE;
    const double time = silverIsNext ? score.silverTime : score.goldTime;
    const double checkpoints = silverIsNext ? score.silverCheckpoints : score.goldCheckpoints;
    // The next medal is one frame further on, so awards must be numbered in rising order without
    // gaps.
    box.clip("award").gotoAndStop(score.award + 1);
    Dict::langTextField(box.textField("time"),
                        Dict::STR_RESULT_TIME + ": " + GeometryUtils::formatTime(time));
    Dict::langTextField(box.textField("checkpoints"), checkpointsLine(checkpoints) + "x");
}

}  // namespace voidhop
