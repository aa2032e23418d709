/*
 * Layers a scene's windows and keeps the result windows clear of the open pause menu. center
 * stores the screen size and scale, and placeResults works from them whenever a window or the menu
 * opens or the menu closes. The scene has to place the pause menu and call center before a result
 * can be laid out properly.
 */
#include "game/view/subcomponents/windows/SceneWindows.h"

#include "platform/display/Stage.h"

namespace voidhop {
namespace {

/// On either side of a result window that shares the screen with the pause menu.
constexpr double RESULT_MARGIN = 10;

}  // namespace

// The references stay valid because the layer holds the windows as its children.
SceneWindows::SceneWindows()
    : countdown(*add<Countdown>()),
      pauseMenu(*add<PauseWindow>()),
      endMenu(*add<EndGameWindow>()),
      completeMenu(*add<CompleteGameWindow>()) {
    mouseEnabled = false;
    hideResults();
}

void SceneWindows::updateLang() {
    pauseMenu.updateLang();
    endMenu.updateLang();
    completeMenu.updateLang();
    countdown.updateLang();
}

void SceneWindows::center(Point screenSize, double resultScale) {
    resultScale_ = resultScale;
    screenSize_ = screenSize;
    countdown.setPosition(screenSize / 2);
    placeResults();
}

void SceneWindows::showPauseMenu() {
    pauseMenu.show();
    placeResults();
}

void SceneWindows::hidePauseMenu() {
    pauseMenu.hide();
    placeResults();
}

void SceneWindows::placeResults() {
    // The menu's left edge in this layer's units: a window at 940 with its menu at -200 and scale
    // 1 gives 740.
    const double menuLeft = pauseMenu.x + pauseMenu.pauseMenuMC().clip("menu").x * pauseMenu.scaleX;
    for (Sprite* window : std::initializer_list<Sprite*>{&endMenu, &completeMenu}) {
        // Starts from the full scale each time, so that shrinking never adds up and ends once the
        // menu closes.
        window->setScale(resultScale_);
        Point room = screenSize_;
        // On a screen 960 wide, a window of 600 would reach 780 + 10, past a menu at 740. It is
        // then centred in the 740 to the left, at x = 70. One of 800 is also shrunk, by 720 / 800
        // = 0.9.
        if (pauseMenu.shown() && (room.x + window->width()) / 2 + RESULT_MARGIN > menuLeft) {
            room.x = menuLeft;
            const double fit = (room.x - 2 * RESULT_MARGIN) / window->width();
            if (fit < 1) window->setScale(resultScale_ * fit);
        }
        window->setPosition((room - Point{window->width(), window->height()}) / 2);
    }
}

void SceneWindows::showEndMenu(const EndGameVO& failure) {
    endMenu.visible = true;
    endMenu.btnCheckpoint().visible = failure.hasCheckpoints;
    endMenu.setLabel(failure.text);
    placeResults();
}

void SceneWindows::showCompleteMenu(const ScoreVO& score) {
    completeMenu.visible = true;
    completeMenu.showScore(score);
    placeResults();
}

void SceneWindows::hideResults() {
    hideEndMenu();
    hideCompleteMenu();
}

bool SceneWindows::pauseMenuCovers(Point point) const {
    if (!pauseMenu.shown()) return false;
    const Clip& clip = pauseMenu.pauseMenuMC();
    // The pause menu is made with its defaults, so the vertical panel is the one in use and its
    // foot is the menu's lower edge.
    const Clip& settings = clip.clip("settings");
    return point.x > Stage::current().stageWidth() - clip.clip("menu").width() &&
           point.y < settings.y + settings.height();
}

}  // namespace voidhop
