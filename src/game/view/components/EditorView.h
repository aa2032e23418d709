#pragma once

#include "game/view/subcomponents/editor/EditorPaths.h"
#include "game/view/subcomponents/editor/Frame.h"
#include "game/view/subcomponents/editor/PropertyBar.h"
#include "game/view/subcomponents/editor/TemplatePalette.h"
#include "platform/controls/TabOrder.h"

namespace voidhop {

class SpaceView;

/// The level editor's overlay on the scene: three tools, the selection, the paths, the templates
/// and the panels. It changes neither a body nor the level; it tells what the designer has made of
/// them, and its mediator passes that on to the game.
class EditorView : public Container {
public:
    enum Tool { TOOL_BRUSH, TOOL_EDIT, TOOL_FRAME };

    EditorView(std::shared_ptr<SpaceView> scene, int levelId);

    /// Needs the stage.
    void init();
    void destroy();
    void resize(double width, double height);
    /// Fits the handles to their target, after anything but they have changed it.
    void redraw() { handles->redraw(); }

    const std::shared_ptr<SpaceView> scene;
    const int levelId;

    const std::shared_ptr<TransformTool> handles = std::make_shared<TransformTool>();
    EditorSelection selection{*handles};
    const std::shared_ptr<EditorPaths> paths = std::make_shared<EditorPaths>(selection);
    const std::shared_ptr<TemplatePalette> palette = std::make_shared<TemplatePalette>();
    /// Of the selected body, or of the frame.
    const std::shared_ptr<PropertyBar> propertyBar;
    const std::shared_ptr<PropertyBar> levelBar;

    // Modes.

    Tool toolType() const { return toolType_; }
    /// Without a tool it goes to the edit tool, or from there to the brush.
    void toggleTool(std::optional<Tool> tool = {});
    bool timeRunning() const { return timeRunning_; }
    /// The overlay is hidden while the level runs.
    void setTimeRunning(bool running);

    // The camera and the pointer.

    void updateScrollOffset(const LevelDragVO& camera);
    /// Where a stage point lies in the layer that the brush would place its body in.
    Point getLayerOffset(Point stagePoint) const;
    /// Lets the paths and the frame's panel follow a drag of the handles.
    void updateMouse();
    void updateToolBrushPosition(Point pointer) { palette->brush().setPosition(pointer); }

    // What has been edited.

    /// The position, angle and path on screen of a member of the group, or else of the selection.
    /// Outside a group also `level`, which here is the sprite's index in its layer.
    std::optional<BodyParamsVO> getUpdatedBodyParams(
        std::shared_ptr<BodySprite> member = nullptr) const;
    /// Reverses the selection's waypoints, and the sign of the speed in the panel.
    void pathReverse();

    // The panels.

    void showBodyInfo(const std::optional<BodyParamsVO>& info);
    void hidePropertyBar() { propertyBar->visible = false; }
    BodyParamsVO getUpdatedProperties() const;
    void updateFrameFromProperties();
    void showLevelInfo(const LevelVO& level);
    void setLevelParam(std::string_view key, const Json& value) { levelBar->setParam(key, value); }
    LevelVO getUpdatedLevel() const;
    /// Whether typed keys belong to a row of a panel.
    bool hasPropertyBarFocus() const;

    PushButton& getPropertyApplyButton() const { return propertyBar->applyButton(); }
    PushButton& getPropertyAddWaypointButton() const { return *propertyBar->secondaryButton(); }
    PushButton& getLevelApplyButton() const { return levelBar->applyButton(); }
    PushButton& getLevelSaveButton() const { return *levelBar->secondaryButton(); }
    PushButton& getLevelCopyCamButton() const { return *levelBar->tertiaryButton(); }

private:
    void showFrameInfo();
    void updatePicking();

    std::shared_ptr<Frame> frame_;
    std::shared_ptr<ControlWindow> helpWindow_;
    std::optional<TabOrder> tabOrder_;
    Tool toolType_ = TOOL_BRUSH;
    bool timeRunning_ = true;
    LevelDragVO camera_;
};

}  // namespace voidhop
