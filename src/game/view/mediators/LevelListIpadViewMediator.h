#pragma once

#include "game/view/components/LevelListIpadView.h"
#include "game/view/mediators/LevelMapMediator.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

/// Turns touches on the tablet map into drags, taps and launches. It also suspends the whole game
/// while the application is in the background.
class LevelListIpadViewMediator : public LevelMapMediator {
public:
    LevelListIpadViewMediator(LevelListIpadView& view, Injector& injector)
        : LevelMapMediator(view, injector, "Gpu found! loading level"), view_(view) {}

    void onRegister() override;

private:
    void showLevels(const LevelList& levels) override;
    void hookControls() override;
    void onBlastoffClicked() override;
    void onFrame(double seconds) override;

    void showSectors();
    void hookNodes();
    void requestInfo();
    void linkSponsorLogo();

    void onPress(const PointerEvent& press);
    void onMove(const PointerEvent& move);
    void onRelease();
    void onNodeClicked(const LevelNode& node);

    void handleDeactivate();
    void handleActivate();

    LevelListIpadView& view_;
    SectorList sectorList_;
    int prevSelectedLevelID_ = LevelListIpadView::NO_LEVEL;
    /// Where on the stage the finger last was, while it is down.
    std::optional<double> dragX_;
    bool dragMovedMouse_ = false;
    /// Seconds since the last press.
    double holdTimer_ = 0;
    Connections nodeListeners_;
    Connection sponsorLink_;
};

}  // namespace voidhop
