/*
 * Fills the failure window's clip with texts from Dict. The constructor labels everything but the
 * reason for the loss, which the host passes to setLabel each time.
 */
#include "game/view/subcomponents/windows/EndGameWindow.h"

#include "game/resources/Dict.h"

namespace voidhop {
namespace {

/// In the field's own units; the art scales the field up.
constexpr double LABEL_FONT_SIZE = 8;

}  // namespace

EndGameWindow::EndGameWindow() : ClipWindow("failed_window") {
    updateLang();
}

void EndGameWindow::updateLang() {
    buttons_.setUpLabelled(btnCheckpoint(), Dict::STR_PAUSE_CHECKPOINT);
    buttons_.setUpLabelled(btnRestart(), Dict::STR_PAUSE_RESTART);
    buttons_.setUpLabelled(btnBackToMap(), Dict::STR_PAUSE_BACKTOMAP);
    Dict::langTextField(clip_->textField("failedLabel"), Dict::STR_FAILED);
}

void EndGameWindow::setLabel(const std::string& text) {
    TextField& label = clip_->textField("label");
    // Works on a copy of the field's format, so that only the size changes and the rest is kept.
    TextFormat format = label.format();
    format.size = LABEL_FONT_SIZE;
    label.setFormat(format);
    Dict::langTextField(label, text);
}

}  // namespace voidhop
