/*
 * Lays the entries out as a strip, one node per id, and keeps three things in step: the strip's
 * offset, the selected id and the node in focus. Input and time go to the StripScroller, which may
 * answer with a node index to select; refreshNodes then moves the layer and finds the node at the
 * centre. A change of that node shows or hides the brief. Levels and sectors share all this and
 * differ only in where statusOf looks.
 */
#include "game/view/components/LevelListIpadView.h"

#include <algorithm>

#include "game/model/ConfigModel.h"
#include "game/resources/Dict.h"

namespace voidhop {

namespace {

constexpr double DESIGN_WIDTH = 1024;
constexpr double DESIGN_HEIGHT = 768;
constexpr double SINE_HALF_WIDTH = 900;
constexpr double SINE_HALF_HEIGHT = 170;
/// A node that is closer to the centre than this is in focus.
constexpr double FOCUS_REACH = StripScroller::ASTEROID_OFFSET / 2 - 20;
/// What the strip leaves free at the bottom of the stage.
constexpr double BRIEF_ROOM = 220;
/// The one screen whose large interface has a layout of its own.
constexpr double DENSE_PHONE_WIDTH = 960;

template <class Entries>
std::vector<int> idsOf(const Entries& entries) {
    std::vector<int> ids;
    for (const auto& entry : entries) ids.push_back(entry.id);
    return ids;
}

}  // namespace

void LevelListIpadView::showList(const LevelList& levels) {
    mode = MODE_LEVELS;
    showNodes(idsOf(levels));
}

void LevelListIpadView::showList(const SectorList& sectors) {
    // The mode and the sectors are set first because showNodes asks statusOf for the locks.
    mode = MODE_SECTORS;
    sectors_ = sectors;
    showNodes(idsOf(sectors));
}

void LevelListIpadView::showNodes(const std::vector<int>& ids) {
    startMusic();
    if (!inited()) buildScreen();

    // Cleared before the nodes are, since it is a plain pointer into them and focus would
    // otherwise call a node that is gone.
    focusedNode_ = nullptr;
    levelNodes.clear();
    levelLayer_->removeChildren();
    for (const int id : ids) {
        const auto node = levelLayer_->add<LevelNode>(id);
        // The size is read before the node is appended, so the first node stands at 0 and the
        // others follow at even steps.
        node->x = levelNodes.size() * StripScroller::ASTEROID_OFFSET;
        levelNodes.push_back(node);
    }
    strip_ = StripScroller(levelLayer_->numChildren());
    fadeBrief(0, {});

    updateLocks();
    jumpToNextLevel();
    fitToStage();
}

void LevelListIpadView::buildScreen() {
    background_ = add<Clip>("level_select_bg");
    // The container is placed and scaled by resize, while the layer inside it slides with the
    // strip. So node positions and the strip's offset stay in design units, with 0 at the middle
    // of the stage.
    levelLayerContainer_ = add<Container>();
    levelLayer_ = levelLayerContainer_->add<Container>();

    brief = add<BriefWindow>();
    // On this map the brief closes by itself, as the strip moves on.
    brief->btnClose().visible = false;

    hud_ = add<Clip>("map_hud");
    hud_->ignorePointer();
    hud_->textField("title").setPosition({30, 15});

    // There is only one sector and no leaderboard, so these two stay hidden.
    backButton_ = add<Clip>("button_narrow");
    backButton_->setPosition({30, 50});
    gameCenterButton_ = add<Clip>("game_center_icon_mc");
    gameCenterButton_->setPosition({11, 45});
    backButton_->visible = gameCenterButton_->visible = false;

    settingsMenu = add<PauseWindow>(true, true);
    updateLang();
}

void LevelListIpadView::updateLang() {
    if (!inited()) return;
    Dict::langTextField(hud_->textField("title"), Dict::STR_MAP_NAVIGATION);
    brief->updateLang();
    settingsMenu->updateLang();
}

void LevelListIpadView::updateUserData(const UserData& data) {
    LevelMapView::updateUserData(data);
    if (!inited()) return;
    updateLocks();
    jumpToNextLevel();
}

LevelMapView::Status LevelListIpadView::statusOf(int id) const {
    if (mode == MODE_LEVELS) return LevelMapView::statusOf(id);
    const auto sector = std::ranges::find(sectors_, id, &SectorEntry::id);
    // An id that is not among the sectors counts as locked.
    return sector == sectors_.end() || sector->locked ? Status::Locked : Status::Open;
}

void LevelListIpadView::updateLocks() {
    for (const auto& node : levelNodes) node->setLocked(statusOf(node->id) == Status::Locked);
}

// Takes the node after the last finished one in list order, even across gaps: with ten levels and
// indices 0, 1 and 3 finished it is 4. With all finished it stays on 9, with none on 0. Sectors
// are never Finished, so their map starts at the first.
void LevelListIpadView::jumpToNextLevel() {
    const int count = levelLayer_->numChildren();
    int next = 0;
    for (int index = 0; index < count; ++index) {
        if (statusOf(levelNodes[index]->id) == Status::Finished)
            next = std::min(index + 1, count - 1);
    }
    strip_.jumpTo(next);
    select(next);
    refreshNodes();
}

void LevelListIpadView::resize(double width, double height) {
    if (!inited()) return;
    if (ConfigModel::LARGE_GUI || width < DESIGN_WIDTH) {
        for (Container* part : std::initializer_list<Container*>{
                 brief.get(), hud_.get(), gameCenterButton_.get(), levelLayerContainer_.get()}) {
            part->setScale(width / DESIGN_WIDTH);
        }
    }
    // Centres the strip in the height above the brief. This follows the scaling, as the room
    // shrinks with the brief: on a 960 by 640 stage the scale is 0.9375, the room 206.25 and y
    // about 217.
    levelLayerContainer_->setPosition({width / 2, (height - BRIEF_ROOM * brief->scaleY) / 2});
    background_->setPosition({width / 2, height / 2});
    brief->setPosition({(width - brief->width()) / 2, height - brief->height()});
    // Must come before the background is scaled, since it may move the background down by 40. At a
    // height of 768 the centre is then 424, and the scale is at least 848 / 768, about 1.1, which
    // reaches the top edge again.
    placeSettingsMenu(width);
    // A device with a small screen shrinks the sky, but never so far that it leaves a gap.
    background_->setScale(
        std::max(ConfigModel::STAGE_WIDTH / DESIGN_WIDTH, 2 * background_->y / DESIGN_HEIGHT));
    if (selectedLevelID != NO_LEVEL) scrollTo(selectedLevelID);
}

void LevelListIpadView::placeSettingsMenu(double width) {
    settingsMenu->setPosition({width, 15});
    settingsMenu->updateFullscreenCheckbox();
    if (!ConfigModel::LARGE_GUI) return;
    if (ConfigModel::STAGE_WIDTH == DENSE_PHONE_WIDTH) {
        settingsMenu->setPosition({width - 20, 35});
    } else {
        background_->y += 40;
    }
}

void LevelListIpadView::update(double dt) {
    if (!inited()) return;
    select(strip_.update(dt));
    refreshNodes(dt);
}

void LevelListIpadView::stepPixels(double dx) {
    strip_.drag(dx);
    refreshNodes();
}

void LevelListIpadView::startScroll() {
    select(strip_.release());
}

// Selects at once, before the strip has arrived. An unknown id changes nothing.
void LevelListIpadView::scrollTo(int id) {
    const auto node = std::ranges::find(levelNodes, id, &LevelNode::id);
    if (node == levelNodes.end()) return;
    selectedLevelID = id;
    strip_.snapTo(static_cast<int>(node - levelNodes.begin()));
}

void LevelListIpadView::select(std::optional<int> nodeIndex) {
    // Without an index the selection stays; on an empty map an index gives NO_LEVEL.
    if (nodeIndex) selectedLevelID = levelNodes.empty() ? NO_LEVEL : levelNodes[*nodeIndex]->id;
}

bool LevelListIpadView::isNodeFocused(const LevelNode& node) const {
    return node.id == selectedLevelID && statusOf(node.id) != Status::Locked && !strip_.coasting();
}

void LevelListIpadView::refreshNodes(double dt) {
    levelLayer_->x = strip_.offset();
    LevelNode* centred = nullptr;
    for (const auto& node : levelNodes) {
        const double fromCentre = node->x + levelLayer_->x;
        // One full wave spans 1800 units: a node 450 right of the centre is raised by 170, one 450
        // left is lowered by 170, and the centre lies at 0.
        node->y = -std::sin(fromCentre / SINE_HALF_WIDTH * PI) * SINE_HALF_HEIGHT;
        if (ConfigModel::LEVEL_SELECT_ROTATING_ASTERIODS) node->turn(dt);
        // The reach is 20 short of half the spacing, so no two nodes can be centred at once, and
        // between neighbours a gap of 40 has none.
        if (std::abs(fromCentre) < FOCUS_REACH) centred = node.get();
    }
    // Acts only on a change; otherwise the fade and its delay would start anew at each call.
    if (centred != focusedNode_) focus(centred);
}

void LevelListIpadView::focus(LevelNode* node) {
    if (focusedNode_) focusedNode_->setFocused(false);
    focusedNode_ = node;
    if (node) {
        node->setFocused(true);
        selectedLevelID = node->id;
        fadeBrief(1, {.duration = 0.2, .delay = 0.3});
    } else {
        // Between nodes nothing is selected, so a resize then leaves the strip where it is.
        selectedLevelID = NO_LEVEL;
        fadeBrief(0, {.duration = 0.1, .delay = 0.4});
    }
}

void LevelListIpadView::fadeBrief(double alpha, Tween timing) {
    // A launch button that cannot be seen must not take a tap.
    timing.onUpdate = [this](double) { brief->visible = brief->alpha > 0; };
    briefFade_ = tweenTo(brief->alpha, alpha, std::move(timing));
}

}  // namespace voidhop
