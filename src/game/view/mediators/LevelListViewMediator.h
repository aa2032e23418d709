#pragma once

#include "game/view/components/LevelListView.h"
#include "game/view/mediators/LevelMapMediator.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

/// Pans the desktop map with the pointer, keeps its brief filled and runs the full-screen switch.
class LevelListViewMediator : public LevelMapMediator {
public:
    LevelListViewMediator(LevelListView& view, Injector& injector)
        : LevelMapMediator(view, injector, "loading level"), view_(view) {}

    void onRegister() override;

private:
    void showLevels(const LevelList& levels) override;
    void hookControls() override;
    void onBlastoffClicked() override;
    void onFrame(double seconds) override;

    void onMove(const PointerEvent& move);
    void onFullscreenClick();

    LevelListView& view_;
    /// The level whose data the brief holds; 0 for none.
    int prevSelectedLevelID_ = 0;
    /// Where on the stage the pointer last was, while it drags the map.
    std::optional<double> dragX_;
};

}  // namespace voidhop
