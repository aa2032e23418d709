#pragma once

#include "game/model/bodies/BodyShip.h"
#include "game/view/components/GpuSpaceView.h"
#include "game/view/subcomponents/gpu/GpuHud.h"
#include "harness/Game.h"

namespace voidhop {

/// The game, with what it takes to fly a level by hand. Bodies are named by their `object_id`.
class PlayedGame : public Game {
public:
    using Game::Game;

    GpuSpaceView& scene() { return scene_; }
    SceneWindows& windows() { return *scene_.windows; }
    GpuHud& hud() { return *scene_.hud(); }
    Camera& camera() { return scene_.camera; }

    /// Presses START and waits for the countdown; the next frame is the level's first.
    void pressStart();
    void startLevel(int id);

    BodyShip& ship();
    BodySpriteBase& sprite(std::string_view objectId);
    Point onScreen(std::string_view objectId);

    /// Puts the finger down on a body, after zooming out if it is off screen. No time passes.
    void holdBody(std::string_view objectId);
    void letGo() { input().release(finger_); }

    bool won() { return isShown(windows().completeMenu); }
    bool lost() { return isShown(windows().endMenu); }

private:
    GpuSpaceView& scene_ = find<GpuSpaceView>();
    Point finger_;
};

}  // namespace voidhop
