#pragma once

#include "game/view/components/GpuSpaceView.h"
#include "game/view/mediators/play/PlaySceneMediator.h"

namespace voidhop {

struct KeyEvent;
namespace gpu {
struct TouchEvent;
}

/// Joins the play screen to the game. It builds the GPU layers for each level on the canvas that
/// the map has started, and tears them down when the player leaves.
///
/// It must be registered before the map's mediator: it needs to see a new canvas before the map
/// loads a level onto it.
class GpuSpaceViewMediator : public PlaySceneMediator {
public:
    GpuSpaceViewMediator(GpuSpaceView& view, Injector& injector)
        : PlaySceneMediator(view, injector), view_(view) {}

    void onRegister() override;

protected:
    void onEnterFrame(double speedFactor) override;
    void onRestartedLevel(const LevelVO& level) override;
    void leaveLevel() override;

private:
    void initViewOnceGpuRuns();
    void initGpuView();
    void onTouch(const gpu::TouchEvent& event);
    void onKeyDown(KeyEvent& event);

    GpuSpaceView& view_;
    /// The overlay is yet to be built, as soon as a canvas runs.
    bool pendingGpu_ = false;
    Connections gpuViewListeners_;
};

}  // namespace voidhop
