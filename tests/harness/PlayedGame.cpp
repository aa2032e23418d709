/*
 * Starts a level and flies it by pressing on bodies, whose stage positions are taken from their
 * sprites.
 */
#include "harness/PlayedGame.h"

#include "game/model/LevelModel.h"

namespace voidhop {

void PlayedGame::pressStart() {
    tap(windows().countdown.btnStart());
    if (!stepUntil([&] { return !windows().countdown.visible; }, 10)) {
        throw std::runtime_error("the countdown does not end");
    }
}

void PlayedGame::startLevel(int id) {
    launchLevel(id);
    pressStart();
}

BodyShip& PlayedGame::ship() {
    return *get<LevelModel>().ship();
}

BodySpriteBase& PlayedGame::sprite(std::string_view objectId) {
    return *scene().getBodySprite(body(objectId));
}

Point PlayedGame::onScreen(std::string_view objectId) {
    return sprite(objectId).localToGlobal({});
}

void PlayedGame::holdBody(std::string_view objectId) {
    constexpr int NOTCHES_TO_WIDEST_VIEW = 4;
    const Rect screen{0, 0, stage().stageWidth(), stage().stageHeight()};
    // Zooms out a notch at a time, and looks up the position again after each, since zooming moves
    // the body on screen.
    for (int i = 0; i < NOTCHES_TO_WIDEST_VIEW && !screen.contains(onScreen(objectId)); ++i) {
        input().wheel(screen.center(), -3);
    }
    // Remembered because `letGo` releases at this point, even if the body has moved on since.
    finger_ = onScreen(objectId);
    input().press(finger_);
}

}  // namespace voidhop
