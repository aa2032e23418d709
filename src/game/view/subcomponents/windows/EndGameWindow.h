#pragma once

#include "game/view/subcomponents/windows/ClipWindow.h"

namespace voidhop {

/// Tells why the level was lost, and offers the last checkpoint, a restart and the map.
class EndGameWindow : public ClipWindow {
public:
    EndGameWindow();

    void updateLang();
    void setLabel(const std::string& text);

    Clip& btnCheckpoint() const { return clip_->clip("checkpoint"); }
    Clip& btnRestart() const { return clip_->clip("restart"); }
    Clip& btnBackToMap() const { return clip_->clip("back_to_map"); }
};

}  // namespace voidhop
