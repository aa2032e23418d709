#pragma once

#include <optional>

#include "platform/display/Sprite.h"

namespace voidhop {

/// A box of the user interface that draws itself to its size, and may hold the keyboard's focus.
class Control : public Sprite {
public:
    /// Its place in the `TabOrder`; without one it is passed over.
    std::optional<int> tabIndex;

    Point size() const { return size_; }
    void setSize(double width, double height);

    /// On the stage, and hidden neither itself nor by anything around it.
    bool isShown() const;

    /// A hidden control never has it.
    bool hasFocus() const;
    /// It keeps the focus until another takes it or the pointer is pressed elsewhere.
    void takeFocus();
    void dropFocus();

protected:
    Rect box() const { return {0, 0, size_.x, size_.y}; }
    /// Replaces the drawing with a rounded box of the control's size.
    void drawBox(Color fill, Color edge);

    virtual void redraw() = 0;
    virtual void onFocusChanged() { redraw(); }

    Connections listeners_;

private:
    Point size_;
    Connection pressElsewhere_;
};

}  // namespace voidhop
