#pragma once

#include "platform/display/Stage.h"

namespace voidhop {

/// While it lives, Tab moves the focus to the stage's next shown control, and with Shift to the one
/// before. Controls follow by `tabIndex`, and those that share one from bottom to top. Two
/// windows may use the same indices: the focus leaves a window only after its last control.
class TabOrder {
public:
    explicit TabOrder(Stage& stage);

private:
    Connection keys_;
};

}  // namespace voidhop
