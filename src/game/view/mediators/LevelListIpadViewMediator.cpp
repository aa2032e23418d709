/*
 * Shows either the sectors or the levels of one sector on the same strip, and tells a tap on a
 * node from a drag of the strip. Press, move and release share `dragX_`, `dragMovedMouse_` and
 * `holdTimer_`, which the click handler reads afterwards to decide what the touch meant. Whenever
 * the selection changes, the brief is filled again. Going to the background and back is passed on
 * as one suspend signal each way.
 */
#include "game/view/mediators/LevelListIpadViewMediator.h"

#include "game/model/ConfigModel.h"
#include "game/resources/Assets.h"
#include "game/view/mediators/InterfaceSounds.h"
#include "platform/app/Device.h"
#include "platform/display/Stage.h"

namespace voidhop {

namespace {

constexpr double LONGEST_TAP_SECONDS = 0.3;

}  // namespace

void LevelListIpadViewMediator::onRegister() {
    LevelMapMediator::onRegister();
    listeners_ += signals_.showSectorList.add([this](const SectorList& sectors) {
        // Kept so that the back button can show the sectors again without asking for them.
        sectorList_ = sectors;
        showSectors();
    });
    listeners_ += signals_.appResize.add([this] { requestInfo(); });

    listeners_ += view_.on(PointerEvent::PRESS, [this](const auto& press) { onPress(press); });
    listeners_ += view_.on(PointerEvent::MOVE, [this](const auto& move) { onMove(move); });
    listeners_ += view_.on(PointerEvent::RELEASE, [this] { onRelease(); });
    listeners_ += view_.stage()->deactivated.add([this] { handleDeactivate(); });
    listeners_ += view_.stage()->activated.add([this] { handleActivate(); });
}

void LevelListIpadViewMediator::showLevels(const LevelList& levels) {
    showMap([&] { view_.showList(levels); });
    requestInfo();
    hookNodes();
}

void LevelListIpadViewMediator::showSectors() {
    showMap([&] { view_.showList(sectorList_); });
    requestInfo();
    hookNodes();
}

void LevelListIpadViewMediator::hookControls() {
    listeners_ += view_.btnBack().on(PointerEvent::CLICK, [this] {
        playLaunchSound();
        showSectors();
    });
    listeners_ += view_.btnGameCenter().on(PointerEvent::CLICK, [this] {
        playTurnOnSound();
        signals_.showUserScore.dispatch();
    });

    PauseWindow& menu = *view_.settingsMenu;
    // Without an info button, the credits button is left unhooked too.
    if (!menu.btnInfo()) return;
    for (Clip* control : {menu.btnInfo(), &menu.btnCredits()}) {
        listeners_ += control->on(PointerEvent::CLICK, [&menu] {
            playTurnOnSound();
            menu.showCredits();
        });
    }
}

void LevelListIpadViewMediator::hookNodes() {
    // Dropped first, so that nodes from the list shown before no longer answer and none is hooked
    // twice.
    nodeListeners_.clear();
    for (const auto& node : view_.levelNodes) {
        // Captures the node itself, not the loop's pointer, which is gone by the time of the
        // click.
        nodeListeners_ +=
            node->on(PointerEvent::CLICK, [this, &node = *node] { onNodeClicked(node); });
    }
}

void LevelListIpadViewMediator::onBlastoffClicked() {
    // The brief lingers for a moment after the strip has moved on, perhaps to a locked level.
    const int id = view_.selectedLevelID;
    if (id == LevelListIpadView::NO_LEVEL || !view_.canLaunch(id)) return;
    playLaunchSound();
    if (view_.mode == LevelListIpadView::MODE_SECTORS) {
        signals_.loadLevelList.dispatch(id);
    } else {
        launchWhenReady(id);
    }
}

void LevelListIpadViewMediator::onFrame(double seconds) {
    // The hold timer stands still as well while the map is hidden.
    if (!view_.visible) return;
    view_.update(seconds);
    // Catches a selection that moved by scrolling, where no tap has asked for the brief.
    if (view_.selectedLevelID != prevSelectedLevelID_) requestInfo();
    holdTimer_ += seconds;
}

void LevelListIpadViewMediator::requestInfo() {
    if (view_.selectedLevelID == LevelListIpadView::NO_LEVEL) return;
    prevSelectedLevelID_ = view_.selectedLevelID;
    if (view_.mode == LevelListIpadView::MODE_LEVELS) {
        requestLevelInfo(view_.selectedLevelID);
    } else {
        showBareBrief(view_.selectedLevelID);
    }
    linkSponsorLogo();
}

void LevelListIpadViewMediator::linkSponsorLogo() {
    if (const auto& logo = view_.brief->sponsorLogo) {
        // Set again after each request for the brief; the new connection takes the place of the
        // one held for an earlier logo.
        sponsorLink_ =
            logo->on(PointerEvent::CLICK, [] { Device::openUrl(ConfigModel::PELLICOR_LINK); });
    }
}

void LevelListIpadViewMediator::onPress(const PointerEvent& press) {
    // A press on the logo is left to its link and starts no drag.
    if (press.target == view_.brief->sponsorLogo.get()) return;
    dragX_ = press.position.x;
    dragMovedMouse_ = false;
    holdTimer_ = 0;
    view_.stepPixels(0);
}

void LevelListIpadViewMediator::onMove(const PointerEvent& move) {
    // Ends a drag whose release never arrived here, as the button is already up.
    if (!move.buttonDown) dragX_.reset();
    if (!dragX_) return;
    dragMovedMouse_ = true;
    // Each step is the distance since the last move, not since the press: from 200 to 230 and then
    // 225, the strip gets 30 and -5.
    view_.stepPixels(move.position.x - *dragX_);
    dragX_ = move.position.x;
}

void LevelListIpadViewMediator::onRelease() {
    // Without a drag under way, a release starts no scroll. The test is for a held value, so a
    // drag at x = 0 counts too.
    if (std::exchange(dragX_, {})) view_.startScroll();
}

void LevelListIpadViewMediator::onNodeClicked(const LevelNode& node) {
    // A press held for 0.4 seconds is no tap, even on the focused node. A quick one there launches
    // although the finger moved a little; on other nodes, any move rules out the tap.
    if (holdTimer_ >= LONGEST_TAP_SECONDS) return;
    if (view_.isNodeFocused(node)) {
        onBlastoffClicked();
    } else if (!dragMovedMouse_) {
        view_.scrollToNode(node);
        requestInfo();
    }
}

void LevelListIpadViewMediator::handleDeactivate() {
    // A repeated deactivation stops here. Otherwise it would find the music already off and record
    // that as the player's setting, and the music would stay off on return.
    if (std::exchange(ConfigModel::suspended, true)) return;
    ConfigModel::musicEnabledBeforeSuspend = Assets::music_on;
    if (Assets::music_on) Assets::enableMusic(false);
    signals_.suspend.dispatch(true);
}

void LevelListIpadViewMediator::handleActivate() {
    if (!std::exchange(ConfigModel::suspended, false)) return;
    if (ConfigModel::musicEnabledBeforeSuspend && !Assets::music_on) Assets::enableMusic(true);
    // A map that the suspension brought back was drawn while the music was off.
    if (view_.settingsMenu) view_.settingsMenu->updateCheckboxes();
    signals_.suspend.dispatch(false);
}

}  // namespace voidhop
