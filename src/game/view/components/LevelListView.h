#pragma once

#include "game/view/components/LevelMapView.h"
#include "game/view/components/LoadingLabel.h"

namespace voidhop {

/// The desktop's level map: a star chart in five layers that pan at different speeds. Its nodes
/// are the levels, from left to right; a click on one opens its brief.
class LevelListView : public LevelMapView {
public:
    /// Opens the brief of the level after the highest finished one, and brings its node into view.
    void showList(const LevelList& levels);

    void updateUserData(const UserData& data) override;
    void resize(double width, double height) override;
    /// Only that of the selected level.
    void showLevelInfo(const LevelJSONVO& info) override;
    void hide() override;

    /// Pans sideways and closes the brief.
    void drag(double dx);
    /// Places the markers, and closes the brief if no node is selected.
    void updateTarget();
    /// With `fadeOut` the map gives way to the percentage.
    void showLoading(double percent, bool fadeOut = false);

    Clip& sector() const { return *sector_; }
    Clip& node(int id) const { return *nodes_.at(id - 1); }
    Clip& btnClose() const { return brief->btnClose(); }

    /// The level whose brief was last opened; 0 until one is.
    int selected_level_id = 0;

private:
    struct Layer {
        Clip* clip;
        Point designPosition;
    };

    void buildScreen();
    void buildLayers();
    void listenToNode(int id);
    std::shared_ptr<Clip> addMarker();
    void showLogin();
    void updateNodeStatus();
    void popUpNextLevel();
    void select(int id);
    void placeMarker(Clip& marker, std::optional<int> id) const;
    void drawPath();
    Point placeOf(int id) const { return node(id).localToGlobal({}); }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }

    std::shared_ptr<Container> mapLayer_;
    std::shared_ptr<Clip> sector_;
    std::shared_ptr<Sprite> pathLine_;
    std::shared_ptr<Clip> selectedMarker_;
    std::shared_ptr<Clip> hoverMarker_;
    std::shared_ptr<Clip> hud_;
    std::shared_ptr<LoadingLabel> loadingLabel_;
    std::vector<Layer> layers_;
    std::vector<Clip*> nodes_;

    LevelList levels_;
    std::string playerName_;
    double offset_ = 0;
    int lastFinishedNodeId_ = 0;
    std::optional<int> nodeFocused_;
    std::optional<int> nodeSelected_;
    Connections nodeListeners_;
    Connection fade_;
};

}  // namespace voidhop
