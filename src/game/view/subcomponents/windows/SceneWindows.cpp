#include "game/view/subcomponents/windows/SceneWindows.h"

#include "platform/display/Stage.h"

namespace voidhop {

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

void SceneWindows::center(Point screenSize) {
    countdown.setPosition(screenSize / 2);
    for (Sprite* window : std::initializer_list<Sprite*>{&endMenu, &completeMenu}) {
        window->setPosition((screenSize - Point{window->width(), window->height()}) / 2);
    }
}

void SceneWindows::showEndMenu(const EndGameVO& failure) {
    endMenu.visible = true;
    endMenu.btnCheckpoint().visible = failure.hasCheckpoints;
    endMenu.setLabel(failure.text);
}

void SceneWindows::showCompleteMenu(const ScoreVO& score) {
    completeMenu.visible = true;
    completeMenu.showScore(score);
}

bool SceneWindows::pauseMenuCovers(Point point) const {
    if (!pauseMenu.shown()) return false;
    const Clip& clip = pauseMenu.pauseMenuMC();
    const Clip& settings = clip.clip("settings");
    return point.x > Stage::current().stageWidth() - clip.clip("menu").width() &&
           point.y < settings.y + settings.height();
}

}  // namespace voidhop
