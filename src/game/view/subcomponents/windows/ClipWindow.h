#pragma once

#include "game/view/subcomponents/windows/Buttons.h"

namespace voidhop {

/// A panel built from one clip of the asset library. It only displays: the pointer passes through
/// it to its named children, on which a mediator listens.
class ClipWindow : public Sprite {
protected:
    explicit ClipWindow(std::string_view clipName, Buttons::Cursor cursor = Buttons::Cursor::Arrow)
        : clip_(add<Clip>(clipName)), buttons_(cursor) {
        mouseEnabled = clip_->mouseEnabled = false;
    }

    const std::shared_ptr<Clip> clip_;
    Buttons buttons_;
};

}  // namespace voidhop
