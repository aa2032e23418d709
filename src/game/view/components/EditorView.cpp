/*
 * Lays the level editor's panels, paths and transform handles over the play scene, and turns what
 * the designer changes into records for the level. `init` needs the view to be on a stage, and
 * must run before `resize` or a change of tool, which use the windows and the frame it makes. The
 * current tool and whether time is running together decide what is shown and what takes the
 * pointer. Edits are read back either from the sprites, after dragging, or from the rows of the
 * property bars, after typing.
 */
#include "game/view/components/EditorView.h"

#include "game/view/components/SpaceView.h"
#include "game/view/subcomponents/editor/PanelRows.h"
#include "platform/core/Json.h"

namespace voidhop {
namespace {

constexpr Point FRAME_SIZE{1024, 768};
constexpr double LEVEL_BAR_Y = 100;
constexpr int LEVEL_BAR_TAB_OFFSET = 50;

constexpr std::string_view HELP =
    "SPACE - start/stop level\n"
    "B - switch edit / create tool\n"
    "V - show / hide object templates\n"
    "J - show / hide junk templates\n"
    "F - edit frame\n"
    "DELETE - remove object / waypoint\n"
    "LEFT / RIGHT - browse created templates\n"
    "PGUP / PGDN - object one layer up /down\n"
    "HOME / END - object to front / back layer";

// The path's own waypoints do not hold the start, so it is put in front: start (10, 20) and
// waypoint (30, 40) give [[10,20],[30,40]]. A path without waypoints gives an empty list, not a
// lone start.
Json waypointsOf(const Path& path, Point start) {
    Json pairs = Json::array();
    if (!path.waypoints().empty()) pairs.push_back({start.x, start.y});
    for (const auto& waypoint : path.waypoints()) pairs.push_back({waypoint->x, waypoint->y});
    return pairs;
}

}  // namespace

EditorView::EditorView(std::shared_ptr<SpaceView> scene, int levelId)
    : scene(std::move(scene)),
      levelId(levelId),
      propertyBar(std::make_shared<PropertyBar>("", 0, "Add waypoint")),
      levelBar(std::make_shared<PropertyBar>("Level", LEVEL_BAR_TAB_OFFSET, "Save", "copyCam")) {
    mouseEnabled = false;
    // Starts hidden, with time running. This comes before `init`, so `setTimeRunning` and
    // `updatePicking` must not touch the frame or the help window. They use the member `scene`;
    // the parameter of that name has already been moved from.
    setTimeRunning(true);
}

void EditorView::init() {
    // The order of these calls is the order of the children: paths lowest, then the frame, the
    // handles and the panels.
    addChild(paths);
    frame_ = add<Frame>(0, 0, FRAME_SIZE.x, FRAME_SIZE.y);
    addChild(handles);
    addChild(palette);
    addChild(propertyBar);
    addChild(levelBar);
    levelBar->y = LEVEL_BAR_Y;

    helpWindow_ = add<ControlWindow>("EDITOR CONTROLS");
    const auto help = helpWindow_->content().add<TextBlock>(HELP);
    helpWindow_->setSize(help->width(), help->height() + ControlWindow::TITLE_BAR_HEIGHT);

    tabOrder_.emplace(*stage());
    // Has to follow the creation of the frame and the help window, since it places both.
    resize(stage()->stageWidth(), stage()->stageHeight());
    toggleTool(TOOL_EDIT);
}

void EditorView::destroy() {
    // Made from the stage in `init`, so it is let go here and does not wait for the view's last
    // owner.
    tabOrder_.reset();
    handles->removeFromParent();
}

void EditorView::resize(double width, double height) {
    const Point size{width, height};
    // Puts the window in the bottom right corner: a 300 by 200 window on a 1024 by 768 stage goes
    // to (724, 568).
    helpWindow_->setPosition(size - helpWindow_->size());
    propertyBar->setPosition({width - propertyBar->size().x, 0});
    palette->resize(width);
    frame_->setPosition(size / 2);
    redraw();
}

// Modes.

void EditorView::toggleTool(std::optional<Tool> tool) {
    // Without an argument, edit switches to brush, and brush or frame to edit. The frame tool is
    // reached only by naming it.
    toolType_ = tool.value_or(toolType_ == TOOL_EDIT ? TOOL_BRUSH : TOOL_EDIT);
    selection.clear();
    updatePicking();

    palette->brush().visible = toolType_ == TOOL_BRUSH;
    palette->listWindow().visible = false;
    levelBar->visible = toolType_ == TOOL_EDIT;
    // In edit mode the bar stays hidden until `showBodyInfo` has a body to show.
    propertyBar->visible = toolType_ == TOOL_FRAME;
    // The frame stays centred on the stage, so it can be scaled but not moved.
    handles->moveEnabled = toolType_ != TOOL_FRAME;
    if (toolType_ == TOOL_FRAME) {
        handles->setTarget(frame_, TransformTool::Handles::SCALE);
        showFrameInfo();
    }
}

void EditorView::setTimeRunning(bool running) {
    timeRunning_ = running;
    visible = !running;
    updatePicking();
}

/// Where nothing can be selected, a press on a body pans and places like one on empty space.
void EditorView::updatePicking() {
    paths->mouseEnabled = false;
    paths->mouseChildren = toolType_ == TOOL_EDIT;
    // While time runs the scene gets the presses whatever the tool is, because this view is hidden
    // then.
    scene->mouseChildren = toolType_ == TOOL_EDIT || timeRunning_;
    handles->visible = toolType_ != TOOL_BRUSH && !timeRunning_;
}

// The camera and the pointer.

void EditorView::updateScrollOffset(const LevelDragVO& camera) {
    camera_ = camera;
    paths->followCamera(camera);
    redraw();
}

Point EditorView::getLayerOffset(Point stagePoint) const {
    // Undoes the scroll first and the zoom second. With scroll 100 and zoom 2, stage x 500 is
    // level x 200; the junk layer's offset is in level pixels, so an offset of 30 then gives 170.
    const Point inLevel = (stagePoint - camera_.scrollOffset) / camera_.zoom;
    return palette->holdsJunk() ? inLevel - camera_.junkLayerOffset : inLevel;
}

void EditorView::updateMouse() {
    paths->followSelection();
    if (toolType_ == TOOL_FRAME) showFrameInfo();
}

// What has been edited.

std::optional<BodyParamsVO> EditorView::getUpdatedBodyParams(
    std::shared_ptr<BodySprite> member) const {
    // With a `member` this describes one sprite of a multiple selection, otherwise the single
    // selected one.
    const auto sprite = member ? member : selection.currentBodySprite();
    if (!sprite) return std::nullopt;

    // A member's position is relative to the group's: (5, 0) in a group at (100, 50) is (105, 50)
    // in the level.
    const Point position =
        sprite->position() + (member ? selection.multiTarget()->position() : Point{});
    Json params{{"x", position.x}, {"y", position.y}, {"angle", toRadians(sprite->getAngle())}};
    // Left out for a member, so the record for a group edit says nothing about layers.
    if (!member) params["level"] = sprite->parent()->childIndex(*sprite);
    if (const auto path = paths->pathOf(sprite.get())) {
        params["path_waypoints"] = waypointsOf(*path, position);
    }
    return BodyParamsVO{
        member ? selection.multiSelectionGetBody(*member) : selection.currentEditBody(),
        std::make_shared<const Json>(std::move(params))};
}

void EditorView::pathReverse() {
    const auto path = paths->pathOf(selection.currentBodySprite().get());
    if (!path) return;
    // Not the unary minus, which would turn a speed of 0 into -0.
    const double speed = 0 - toNumber(member(propertyBar->getContents(), "path_speed"));
    // The new speed goes only into the bar's row, where `getUpdatedProperties` picks it up.
    propertyBar->setParam("path_speed", speed);
    path->reverse();
}

// The panels.

void EditorView::showBodyInfo(const std::optional<BodyParamsVO>& info) {
    // Without a record the bar keeps what it showed before.
    if (!info) return;
    propertyBar->setTitle(info->body->template_);
    propertyBar->setContents(bodyRows(*info->params));
    propertyBar->visible = true;
}

BodyParamsVO EditorView::getUpdatedProperties() const {
    // Takes the typed rows, where `getUpdatedBodyParams` takes the sprite's place and angle.
    return {selection.currentEditBody(), std::make_shared<const Json>(propertyBar->getContents())};
}

void EditorView::showFrameInfo() {
    propertyBar->setTitle("FRAME");
    // The rows hold whole pixels, so applying them rounds the frame too: 640.4 becomes 640.
    propertyBar->setContents({{"width", roundHalfUp(frame_->width())},
                              {"height", roundHalfUp(frame_->height())},
                              {"visible", frame_->visible ? "1" : "0"}},
                             /*showSecondary=*/false);
}

void EditorView::updateFrameFromProperties() {
    // Expects the rows set by `showFrameInfo`; a body's rows have other keys.
    const Json rows = propertyBar->getContents();
    // A frame without a size could never be scaled up again.
    if (const double width = toNumber(rows["width"]); width > 0) frame_->setWidth(width);
    if (const double height = toNumber(rows["height"]); height > 0) frame_->setHeight(height);
    frame_->visible = rows["visible"] == "1";
    redraw();
    // Shows the frame's real size again where an entry was turned down above.
    showFrameInfo();
}

void EditorView::showLevelInfo(const LevelVO& level) {
    levelBar->setContents(levelRows(level));
}

LevelVO EditorView::getUpdatedLevel() const {
    return levelFromRows(levelBar->getContents());
}

bool EditorView::hasPropertyBarFocus() const {
    // Focus is held weakly: if nothing has it, or something other than a text input, the cast
    // gives null and the answer is false. Any text input on the stage counts, not just those of
    // the property bar.
    const auto input = std::dynamic_pointer_cast<TextInput>(stage()->focus.lock());
    return input && input->hasFocus();
}

}  // namespace voidhop
