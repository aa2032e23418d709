#pragma once

#include "game/view/subcomponents/windows/ClipWindow.h"

namespace voidhop {

/// In a level the pause menu, on the maps the settings menu with the credits. Its content lies to
/// the left of its origin. It shows the sound switches but never changes them.
class PauseWindow : public ClipWindow {
public:
    explicit PauseWindow(bool settingsOnly = false, bool useVerticalMenu = true);

    void show();
    /// The credits and the buttons above the menu stay as they are.
    void hide();
    /// Hides it other than by its toggle, which would otherwise stay switched on.
    void close();
    bool shown() const { return settings_.visible; }

    void setCaption(const std::string& text);
    void updateLang();
    void updateCheckboxes();
    /// Sets the full-screen checkbox, if there is one, from the stage's display state.
    void updateFullscreenCheckbox();
    void enableCheckpoints(bool on);
    /// Opens the credits, or closes them.
    void showCredits();

    Clip& pauseMenuMC() const { return *clip_; }
    Clip& btnRestore() const { return clip_->clip("restore"); }
    Clip& btnPause() const { return clip_->clip(settingsOnly_ ? "btn_settings" : "pause"); }
    Clip& btnRestart() const { return menu_.clip("button1"); }
    Clip& btnExit() const { return menu_.clip("button2"); }
    Clip& btnCheckpoint() const { return menu_.clip("button3"); }
    Clip& btnCredits() const { return *credits_; }
    Clip& checkboxSfx() const { return settings_.clip("check_sfx"); }
    Clip& checkboxMusic() const { return settings_.clip("check_music"); }
    /// These two are null where the art has none.
    Clip* btnInfo() const { return clip_->findChild<Clip>("info"); }
    Clip* checkboxFullscreen() const { return settings_.findChild<Clip>("check_fullscreen"); }

private:
    void arrangeSettings(bool vertical);
    void dropFullscreenSwitch(bool vertical);
    void setUpControls();
    void centerCredits();

    const bool settingsOnly_;
    Clip& menu_;
    /// Whichever of the two settings panels is in use.
    Clip& settings_;
    const std::shared_ptr<Clip> credits_;
};

}  // namespace voidhop
