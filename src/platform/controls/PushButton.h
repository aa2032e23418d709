#pragma once

#include "platform/controls/Control.h"
#include "platform/display/TextField.h"

namespace voidhop {

/// A labelled button, pushed by a click or, while it has the focus, by Enter.
class PushButton : public Control {
public:
    explicit PushButton(std::string_view label);

    Signal<> pushed;

private:
    void redraw() override;
    void setState(bool& state, bool on);

    std::shared_ptr<TextField> label_;
    bool hovered_ = false;
    bool held_ = false;
};

}  // namespace voidhop
