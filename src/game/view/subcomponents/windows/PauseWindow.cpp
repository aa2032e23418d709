/*
 * Builds the pause or settings menu from one clip, choosing at construction which toggle and which
 * settings panel it uses. show and hide then switch just the menu and that panel, while the
 * credits open and close on their own. The checkboxes are pictures of state held in Assets and
 * Stage, so they have to be refreshed after that state changes.
 */
#include "game/view/subcomponents/windows/PauseWindow.h"

#include "game/model/ConfigModel.h"
#include "game/resources/Assets.h"
#include "game/resources/Dict.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

/// What the full-screen switch takes up in the horizontal and in the vertical panel.
constexpr double FULLSCREEN_CELL_WIDTH = 116;
constexpr double FULLSCREEN_ROW_HEIGHT = 24;
/// The hosts keep the window's origin about this far inside the stage's corner.
constexpr double CORNER_INSET = 20;
/// A button that cannot be pressed yet stays readable, so the player knows it is there.
constexpr double DISABLED_ALPHA = 0.5;

void check(Clip& checkbox, bool on) {
    checkbox.gotoAndStop(on ? Buttons::ON : Buttons::OFF);
}

}  // namespace

// settingsOnly_ has to be set before the body runs, because btnPause picks its clip by it.
// settings_ is bound once to the panel chosen here, and later code reaches the panel through it.
PauseWindow::PauseWindow(bool settingsOnly, bool useVerticalMenu)
    : ClipWindow("pause_menu_window", Buttons::Cursor::Hand),
      settingsOnly_(settingsOnly),
      menu_(clip_->clip("menu")),
      settings_(clip_->clip(useVerticalMenu ? "settings" : "settings_horizontal")),
      credits_(add<Clip>("credits_window")) {
    btnRestore().visible = clip_->clip("pause").visible = !settingsOnly;
    clip_->clip("btn_settings").visible = settingsOnly;
    credits_->visible = false;
    arrangeSettings(useVerticalMenu);
    setUpControls();

    if (ConfigModel::LARGE_GUI) {
        // At this width the credits, halved below inside a doubled window, come out at 2 * 0.5 =
        // 1, their own size.
        if (ConfigModel::STAGE_WIDTH == 960) setScale(2);
        credits_->setScale(0.5);
    }
    updateCheckboxes();
    hide();
}

void PauseWindow::arrangeSettings(bool vertical) {
    // The panel not in use is hidden for good, as show and hide touch only settings_.
    clip_->clip(vertical ? "settings_horizontal" : "settings").visible = false;
    if (!ConfigModel::ALLOWED_FULLSCREEN || !checkboxFullscreen()) dropFullscreenSwitch(vertical);
    // The vertical panel hangs below the menu. With settings only, the menu is never shown, so the
    // panel takes its place.
    if (vertical) settings_.y = settingsOnly_ ? menu_.y : menu_.y + menu_.height();
}

void PauseWindow::dropFullscreenSwitch(bool vertical) {
    for (const char* name : {"fullscreen_label", "check_fullscreen"}) {
        // The horizontal or vertical art may lack these parts, so a missing one is passed over.
        if (auto* part = settings_.findChild(name)) part->visible = false;
    }
    Clip& background = settings_.clip("bgr");
    if (vertical) {
        background.setHeight(background.height() - FULLSCREEN_ROW_HEIGHT);
    } else {
        // The panel moves right by the width its background loses, so the space is given up on the
        // left and not towards the window's origin.
        background.setWidth(background.width() - FULLSCREEN_CELL_WIDTH);
        settings_.x += FULLSCREEN_CELL_WIDTH;
    }
}

void PauseWindow::setUpControls() {
    for (Clip* button : {&btnRestore(), &btnRestart(), &btnExit(), &btnCheckpoint()}) {
        buttons_.setUp(*button);
    }
    buttons_.setUpToggle(btnPause());
    // The info toggle is offered only with the settings menu, but it is set up in both cases, so
    // showCredits can switch it off.
    if (Clip* info = btnInfo()) {
        info->visible = settingsOnly_;
        buttons_.setUpToggle(*info);
    }
    for (Clip* checkbox : {&checkboxSfx(), &checkboxMusic(), checkboxFullscreen()}) {
        // The full-screen checkbox is null where the art has none.
        if (!checkbox) continue;
        checkbox->handCursor = true;
        // Clicks then arrive with the checkbox itself as their target, not with a part inside it.
        checkbox->mouseChildren = false;
    }
}

void PauseWindow::show() {
    menu_.visible = !settingsOnly_;
    settings_.visible = true;
    updateCheckboxes();
}

void PauseWindow::hide() {
    menu_.visible = settings_.visible = false;
}

void PauseWindow::close() {
    hide();
    // Puts the toggle's picture back in step with the menu, which hide alone does not do.
    buttons_.switchOff(btnPause());
}

void PauseWindow::setCaption(const std::string& text) {
    Dict::langTextField(menu_.textField("caption"), text);
}

// The constructor does not call this, so the host has to do so once for the first texts and again
// after each change of language.
void PauseWindow::updateLang() {
    Dict::langTextField(settings_.textField("sfx_label"), Dict::STR_SETTINGS_SFX);
    Dict::langTextField(settings_.textField("music_label"), Dict::STR_SETTINGS_MUSIC);

    const std::pair<const char*, const std::string&> credits[] = {
        {"creditsLabel", Dict::STR_CREDITS},
        {"voidhopLabel", Dict::STR_CREDITS_BY},
        {"designLabel", Dict::STR_CREDITS_GAMEDESIGN},
        {"levelLabel", Dict::STR_CREDITS_LEVELS},
        {"musicLabel", Dict::STR_CREDITS_MUSICSFX},
        {"artDirLabel", Dict::STR_CREDITS_ARTDIRECTION},
        {"artLabel", Dict::STR_CREDITS_ART},
        {"progLabel", Dict::STR_CREDITS_CODE},
        {"producerLabel", Dict::STR_CREDITS_PRODUCER},
    };
    for (const auto& [field, text] : credits) Dict::langTextField(credits_->textField(field), text);

    buttons_.setUpLabelled(btnRestart(), Dict::STR_PAUSE_RESTART);
    buttons_.setUpLabelled(btnExit(), Dict::STR_PAUSE_BACKTOMAP);
    buttons_.setUpLabelled(btnCheckpoint(), Dict::STR_PAUSE_CHECKPOINT);
}

// Reads the flags in Assets. Code that flips one while the panel is open has to call this, or the
// box keeps its old state until the next show.
void PauseWindow::updateCheckboxes() {
    check(checkboxSfx(), Assets::sfx_on);
    check(checkboxMusic(), Assets::music_on);
}

void PauseWindow::updateFullscreenCheckbox() {
    if (Clip* checkbox = checkboxFullscreen()) check(*checkbox, Stage::current().fullScreen);
}

void PauseWindow::enableCheckpoints(bool on) {
    Clip& button = btnCheckpoint();
    button.alpha = on ? 1 : DISABLED_ALPHA;
    // Fading alone would leave the button clickable, so the mouse and the hand cursor are switched
    // with it.
    button.mouseEnabled = button.handCursor = on;
}

void PauseWindow::showCredits() {
    credits_->visible = !credits_->visible;
    if (credits_->visible) {
        centerCredits();
    } else if (Clip* info = btnInfo()) {
        // The credits can also be closed by something other than the info button, whose toggle
        // would then stay on.
        buttons_.switchOff(*info);
    }
}

// Centres the credits across the stage less the corner inset, measured leftwards from the window's
// origin. On a stage 800 wide with credits 400 wide, x is -(800 - 20 + 400) / 2 = -590. With the
// origin at 780 they span 190 to 590, leaving 190 free on both sides.
void PauseWindow::centerCredits() {
    const Stage& screen = Stage::current();
    Point room{screen.stageWidth(), screen.stageHeight()};
    // Children are placed in the window's own units, so the stage's size is divided by the
    // window's scale first.
    if (ConfigModel::LARGE_GUI) room = {room.x / scaleX, room.y / scaleY};
    credits_->x = -(room.x - CORNER_INSET + credits_->width()) / 2;
    credits_->y = (room.y - CORNER_INSET - credits_->height()) / 2;
}

}  // namespace voidhop
