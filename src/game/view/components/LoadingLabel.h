#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/TextField.h"

namespace voidhop {

/// The line in the middle of the stage that tells how far the assets have come. It starts hidden.
class LoadingLabel : public TextField {
public:
    LoadingLabel()
        : TextField(
              {.font = "PF Ronda Seven", .size = 20, .color = 0xF0F0F0, .align = Align::Center},
              200, 24) {
        setText("LOADING...");
        visible = false;
        mouseEnabled = false;
    }

    void showPercent(double percent) { setText("LOADING... " + numberText(percent) + "%"); }

    void centerOn(double stageWidth, double stageHeight) {
        setPosition({(stageWidth - width()) / 2, (stageHeight - height()) / 2});
    }
};

}  // namespace voidhop
