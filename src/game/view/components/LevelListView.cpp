/*
 * Shows the campaign as a map whose layers slide at different speeds under the pointer. Nodes are
 * numbered from 1, left to right, and these numbers serve as level ids. Progress sets each node's
 * frame and lastFinishedNodeId_, from which come the path line and the level offered next.
 * Hovering and selecting each set an optional id, and updateTarget turns the two into markers and
 * an open or closed brief. Whatever moves the nodes must call updateTarget and drawPath again, as
 * both work from the nodes' present places.
 */
#include "game/view/components/LevelListView.h"

#include <algorithm>

#include "game/view/mediators/InterfaceSounds.h"
#include "platform/app/Tween.h"
#include "platform/core/Characters.h"
#include "platform/display/Stage.h"

namespace voidhop {

namespace {

constexpr int LAYER_COUNT = 5;
/// Each layer follows this much more of the pointer's way than the one behind it.
constexpr double PARALLAX = 0.2;
constexpr double NEAREST_LAYER_SCALE = 1.5;
constexpr double LEFT_END_OFFSET = 530;
constexpr double RIGHT_END_OFFSET = -370;
constexpr double MIDDLE_OFFSET = (LEFT_END_OFFSET + RIGHT_END_OFFSET) / 2;
constexpr double VERTICAL_OFFSET = 150;
constexpr double BACKGROUND_TRAVEL = (LEFT_END_OFFSET - RIGHT_END_OFFSET) * PARALLAX;
constexpr double MARGIN = 10;
/// From a node to the edge of the stage, for its marker to be seen whole.
constexpr double MARKER_ROOM = 70;
/// From a marker's tip to either side of its box, and a little room beyond.
constexpr double MARKER_HALF_WIDTH = 56;
/// How far the box can slide before the tip leaves its straight lower edge.
constexpr double MARKER_SLIDE = 37;

int frameOf(LevelMapView::Status status) {
    // Frame 1 is finished, 2 locked and 3 open.
    if (status == LevelMapView::Status::Finished) return 1;
    return status == LevelMapView::Status::Locked ? 2 : 3;
}

}  // namespace

void LevelListView::showList(const LevelList& levels) {
    startMusic();
    levels_ = levels;
    if (!inited()) buildScreen();
    settingsMenu->visible = true;
    loadingLabel_->visible = false;
    stage()->showsPointer = true;

    updateNodeStatus();
    drag(LEFT_END_OFFSET);
    fitToStage();
    // Comes last, as it needs the finished levels from updateNodeStatus and the node places that
    // result from fitting to the stage.
    popUpNextLevel();
}

void LevelListView::buildScreen() {
    mapLayer_ = add<Container>();
    sector_ = mapLayer_->add<Clip>("sector");
    sector_->handCursor = true;
    buildLayers();

    pathLine_ = mapLayer_->add<Sprite>();
    pathLine_->ignorePointer();
    selectedMarker_ = addMarker();
    hoverMarker_ = addMarker();
    brief = mapLayer_->add<BriefWindow>();
    brief->visible = false;
    hud_ = mapLayer_->add<Clip>("map_hud");
    hud_->ignorePointer();
    hud_->textField("title").setPosition({MARGIN, MARGIN});
    showLogin();

    settingsMenu = add<PauseWindow>(true, false);
    settingsMenu->updateLang();
    // The horizontal panel opens where this button stands, and this map has no credits.
    if (Clip* info = settingsMenu->btnInfo()) info->visible = false;
    loadingLabel_ = add<LoadingLabel>();

    // Needs the markers, the brief and the path line, which drag refreshes. It also fixes the
    // layers' places for the sorting below: they shift by different amounts, so the order of the
    // nodes depends on the offset.
    drag(LEFT_END_OFFSET);
    std::ranges::stable_sort(nodes_, {},
                             [](const Clip* node) { return node->localToGlobal({}).x; });
    // Only after the sorting does an id stand for its final node, and the listeners keep that id.
    for (int id = 1; id <= nodeCount(); ++id) listenToNode(id);
}

void LevelListView::buildLayers() {
    for (int depth = 1; depth <= LAYER_COUNT; ++depth) {
        Clip& layer = sector_->clip("level" + std::to_string(depth));
        layer.mouseEnabled = false;
        // The position is noted before any drag, and drag computes from it each time, so no error
        // builds up.
        layers_.push_back({&layer, layer.position()});
        for (const auto& child : layer.children()) {
            auto* clip = dynamic_cast<Clip*>(child.get());
            // A child clip with more than one frame is taken for a node, since its frames show the
            // status; the rest is scenery.
            if (clip && clip->totalFrames() > 1) nodes_.push_back(clip);
        }
    }
    // The nearest layer lies over the others and would otherwise catch the pointer meant for their
    // nodes.
    layers_.back().clip->ignorePointer();
    layers_.back().clip->setScale(NEAREST_LAYER_SCALE);
}

void LevelListView::listenToNode(int id) {
    Clip& clip = node(id);
    clip.mouseChildren = false;
    nodeListeners_ += clip.on(PointerEvent::OVER, [this, id] {
        playHoverSound();
        nodeFocused_ = id;
        updateTarget();
    });
    nodeListeners_ += clip.on(PointerEvent::OUT, [this] {
        nodeFocused_.reset();
        updateTarget();
    });
    nodeListeners_ += clip.on(PointerEvent::CLICK, [this, id] { select(id); });
}

std::shared_ptr<Clip> LevelListView::addMarker() {
    const auto marker = mapLayer_->add<Clip>("map_pointer_up");
    marker->ignorePointer();
    return marker;
}

void LevelListView::updateUserData(const UserData& data) {
    LevelMapView::updateUserData(data);
    // Data without a name keeps the name already known.
    if (!data.name.empty()) playerName_ = data.name;
    if (!inited()) return;
    showLogin();
    updateNodeStatus();
    popUpNextLevel();
}

void LevelListView::showLogin() {
    if (playerName_.empty()) return;
    hud_->textField("login").setText("CPT. " + toUpperCase(playerName_) +
                                     " LOGGED IN\nENTER NAVIGATION COORDINATES:");
}

void LevelListView::updateNodeStatus() {
    lastFinishedNodeId_ = 0;
    for (int id = 1; id <= nodeCount(); ++id) {
        node(id).gotoAndStop(frameOf(statusOf(id)));
        // Ends as the highest finished id, gaps or not: 1, 2 and 4 finished gives 4. It stays 0
        // when none is.
        if (statusOf(id) == Status::Finished) lastFinishedNodeId_ = id;
    }
    drawPath();
}

// Moves the map within its two ends and closes the brief, as the selection is dropped. At an
// offset of 530 the farthest layer is shifted by 106 and the nearest by the full 530. The
// background goes from 90 at one end to -90 at the other, the 180 that resize adds to its width.
void LevelListView::drag(double dx) {
    offset_ = std::clamp(offset_ + dx, RIGHT_END_OFFSET, LEFT_END_OFFSET);
    int depth = 1;
    for (const Layer& layer : layers_) {
        layer.clip->setPosition(layer.designPosition +
                                Point{offset_, VERTICAL_OFFSET} * (PARALLAX * depth++));
    }
    sector_->clip("bgr").x = (offset_ - MIDDLE_OFFSET) * PARALLAX;
    nodeSelected_.reset();
    updateTarget();
    drawPath();
}

void LevelListView::popUpNextLevel() {
    // Late in the campaign a narrow stage ends before the next level.
    const double width = stage()->stageWidth();
    const double x = placeOf(std::min(lastFinishedNodeId_ + 1, nodeCount())).x;
    // The shift is negative here, so the map moves left, as far as its end allows. It has to
    // precede select, because drag clears the selection.
    if (x > width - MARKER_ROOM) drag(width / 2 - x);
    select(lastFinishedNodeId_ + 1);
}

// Ignores an id without an entry or a node, so after the last level nothing is offered. The sound
// plays only when the brief was closed, not on a change from one level to another.
void LevelListView::select(int id) {
    const auto entry = std::ranges::find(levels_, id, &LevelEntry::id);
    if (entry == levels_.end() || id > nodeCount()) return;
    if (!brief->visible) playTurnOnSound();
    nodeSelected_ = selected_level_id = id;
    brief->visible = true;
    brief->show(*entry);
    // The list calls every level locked; only the progress knows better.
    btnBlastoff().visible = canLaunch(id);
    updateTarget();
}

void LevelListView::showLevelInfo(const LevelJSONVO& info) {
    // Drops details of a level other than the one selected last. selected_level_id outlives a
    // drag, unlike nodeSelected_.
    if (info.id == selected_level_id) LevelMapView::showLevelInfo(info);
}

void LevelListView::updateTarget() {
    placeMarker(*hoverMarker_, nodeFocused_);
    placeMarker(*selectedMarker_, nodeSelected_);
    // The brief is closed here alone while the map is in use, so the sound is heard once for each
    // closing.
    if (!nodeSelected_ && brief->visible) {
        brief->visible = false;
        playTurnOffSound();
    }
}

void LevelListView::placeMarker(Clip& marker, std::optional<int> id) const {
    marker.visible = id.has_value();
    if (!id) return;
    const Point place = placeOf(*id);
    marker.setPosition(place);
    TextField& label = marker.textField("level_text");
    label.setText((*id < 10 ? "LEVEL 0" : "LEVEL ") + std::to_string(*id));

    // Beside an edge of the stage the box moves inward, while the tip stays on the node.
    const double width = stage()->stageWidth();
    // On a stage 800 wide, a node at x 30 gives 56 and a slide of 26 to the right; at x 5 the
    // slide would be 51 and is held to 37. The inner maximum keeps the upper bound from falling
    // below the lower one on a very narrow stage, which std::clamp does not allow.
    const double inside = std::clamp(place.x, MARKER_HALF_WIDTH,
                                     std::max(MARKER_HALF_WIDTH, width - MARKER_HALF_WIDTH));
    const double slide = std::clamp(inside - place.x, -MARKER_SLIDE, MARKER_SLIDE);
    marker.clip("box").x = slide;
    label.x = slide - label.width() / 2;
}

void LevelListView::drawPath() {
    pathLine_->graphics.clear();
    // The line joins the last finished node to the next, so there is none before the first level
    // is finished or after the last.
    if (lastFinishedNodeId_ == 0 || lastFinishedNodeId_ == nodeCount()) return;
    const Point from = placeOf(lastFinishedNodeId_);
    const Point to = placeOf(lastFinishedNodeId_ + 1);
    pathLine_->graphics.stroke(
        Path2D::line(from, to), 3,
        RadialGradient{from, 0.75 * (to - from).length(), {0xFFFF00}, {0x80F000, 0.5}});
}

void LevelListView::resize(double width, double height) {
    if (!inited()) return;
    brief->setPosition({width - brief->width() - MARGIN, (height - brief->height()) / 2});
    sector_->setPosition({width / 2, height / 2});
    TextField& login = hud_->textField("login");
    login.setPosition({MARGIN, height - login.height()});
    loadingLabel_->centerOn(width, height);
    settingsMenu->setPosition({width - 140, 15});
    settingsMenu->updateFullscreenCheckbox();

    Clip& background = sector_->clip("bgr");
    const Rect picture = background.localBounds();
    // The extra width covers the background's travel, so that no edge shows at either end of a
    // drag.
    background.setScale(
        std::max((width + BACKGROUND_TRAVEL) / picture.width, height / picture.height));
    updateTarget();
    drawPath();
}

void LevelListView::showLoading(double percent, bool fadeOut) {
    if (!inited()) return;
    loadingLabel_->showPercent(percent);
    if (!fadeOut) return;
    // Fades only the map. The loading label and the settings menu lie outside mapLayer_, so the
    // label stays readable and the menu has to be hidden by itself.
    fade_ = tweenTo(mapLayer_->alpha, 0, {.duration = 1});
    loadingLabel_->visible = true;
    settingsMenu->visible = false;
    mouseChildren = false;
}

void LevelListView::hide() {
    LevelMapView::hide();
    if (!inited()) return;
    // The fade is cut off before the alpha is restored, or a running one could overwrite it. The
    // menu and the label are put back by the next showList.
    fade_.disconnect();
    mapLayer_->alpha = 1;
    mouseChildren = true;
}

}  // namespace voidhop
