#pragma once

#include "game/view/subcomponents/windows/ClipWindow.h"

namespace voidhop {

struct ScoreVO;

/// The result of a finished level: its time, the award won and what the next one would take.
class CompleteGameWindow : public ClipWindow {
public:
    CompleteGameWindow();

    void updateLang();
    void showScore(const ScoreVO& score);

    Clip& btnRestart() const { return clip_->clip("restart"); }
    Clip& btnBackToMap() const { return clip_->clip("back_to_map"); }
    Clip& btnNextLevel() const { return clip_->clip("next_level"); }

private:
    void showNextAward(const ScoreVO& score);
};

}  // namespace voidhop
