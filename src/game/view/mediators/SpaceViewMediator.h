#pragma once

#include "game/view/components/SpaceView.h"
#include "game/view/mediators/play/PlaySceneMediator.h"

namespace voidhop {

struct PointerEvent;

/// Joins the editor's scene to the game. While the level is edited it keeps the sprites, the border
/// and the background in step with every edit, pans on empty space and zooms by the wheel, and
/// reports each move of the camera with `LevelDraggedSig`. A trial run plays as in the game, except
/// that leaving it sends `RestartLevelSig(false)`, there being no map to go to.
///
/// It must be registered before the editor's mediator, which then finds each new body's sprite.
class SpaceViewMediator : public PlaySceneMediator {
public:
    SpaceViewMediator(SpaceView& view, Injector& injector)
        : PlaySceneMediator(view, injector), view_(view) {}

    void onRegister() override;

protected:
    void onEnterFrame(double speedFactor) override;
    void onRestartedLevel(const LevelVO& level) override;
    void onCompleteGame(const ScoreVO& score) override;
    void requestExit() override;

private:
    /// What the button that is down began on.
    enum class Press { None, Level, ZoomBar };

    struct Viewpoint {
        Point center;
        double zoom;
    };

    void listenToPointer();
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease(const PointerEvent& event);
    void onWheel(const PointerEvent& event);
    void dragZoomBar();
    void updateCursor();

    void onBodyUpdated(const std::shared_ptr<Body>& body);
    void onLevelEdited(const LevelVO& level);

    SpaceView& view_;
    Press press_ = Press::None;
    Point pointer_;
    /// Where the designer was looking when the trial run began.
    std::optional<Viewpoint> editedView_;
};

}  // namespace voidhop
