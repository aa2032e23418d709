#pragma once

#include "game/view/components/LevelMapView.h"
#include "game/view/subcomponents/map/LevelNode.h"
#include "game/view/subcomponents/map/StripScroller.h"
#include "platform/app/Tween.h"

namespace voidhop {

/// The tablet's level map: a strip of asteroids that slides along a wave. The one at the centre is
/// in focus, and its brief fades in below.
class LevelListIpadView : public LevelMapView {
public:
    enum Mode { MODE_SECTORS, MODE_LEVELS };
    static constexpr int NO_LEVEL = -1;

    /// Centres the level after the highest finished one.
    void showList(const LevelList& levels);
    void showList(const SectorList& sectors);

    void updateUserData(const UserData& data) override;
    void resize(double width, double height) override;
    Status statusOf(int id) const override;
    void updateLang();

    /// Seconds.
    void update(double dt);
    /// The finger has moved the strip, and has let go of it.
    void stepPixels(double dx);
    void startScroll();
    void scrollToNode(const LevelNode& node) { scrollTo(node.id); }

    /// Whether a tap on it is to launch it: it is selected and open, and the strip is not coasting.
    bool isNodeFocused(const LevelNode& node) const;

    Clip& btnBack() const { return *backButton_; }
    Clip& btnGameCenter() const { return *gameCenterButton_; }

    std::vector<std::shared_ptr<LevelNode>> levelNodes;
    int selectedLevelID = NO_LEVEL;
    Mode mode = MODE_LEVELS;

private:
    void buildScreen();
    void showNodes(const std::vector<int>& ids);
    void updateLocks();
    void jumpToNextLevel();
    void scrollTo(int id);
    void select(std::optional<int> nodeIndex);
    void refreshNodes(double dt = 0);
    void focus(LevelNode* node);
    void fadeBrief(double alpha, Tween timing);
    void placeSettingsMenu(double width);

    std::shared_ptr<Clip> background_;
    std::shared_ptr<Container> levelLayerContainer_;
    std::shared_ptr<Container> levelLayer_;
    std::shared_ptr<Clip> hud_;
    std::shared_ptr<Clip> backButton_;
    std::shared_ptr<Clip> gameCenterButton_;

    SectorList sectors_;
    StripScroller strip_;
    LevelNode* focusedNode_ = nullptr;
    Connection briefFade_;
};

}  // namespace voidhop
