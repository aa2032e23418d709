#pragma once

#include "game/signals/ValueObjects.h"
#include "game/view/subcomponents/windows/CompleteGameWindow.h"
#include "game/view/subcomponents/windows/Countdown.h"
#include "game/view/subcomponents/windows/EndGameWindow.h"
#include "game/view/subcomponents/windows/PauseWindow.h"

namespace voidhop {

/// The layer with a play scene's four windows, all closed at first.
class SceneWindows : public Sprite {
public:
    SceneWindows();

    Countdown& countdown;
    PauseWindow& pauseMenu;
    EndGameWindow& endMenu;
    CompleteGameWindow& completeMenu;

    void updateLang();
    /// Centres all but the pause menu, which the scene has placed.
    void center(Point screenSize, double resultScale = 1);

    /// A result window that is in the menu's way steps aside for as long as the menu is open.
    void showPauseMenu();
    void hidePauseMenu();

    void showEndMenu(const EndGameVO& failure);
    void showCompleteMenu(const ScoreVO& score);
    void hideEndMenu() { endMenu.visible = false; }
    void hideCompleteMenu() { completeMenu.visible = false; }
    void hideResults();
    /// The level is over, lost or won.
    bool showsResult() const { return endMenu.visible || completeMenu.visible; }

    /// Whether a stage point lies in the corner that the open pause menu takes up.
    bool pauseMenuCovers(Point point) const;

private:
    void placeResults();

    Point screenSize_;
    double resultScale_ = 1;
};

}  // namespace voidhop
