#pragma once

#include "platform/controls/Control.h"
#include "platform/display/TextField.h"

namespace voidhop {

/// A panel of controls under a title bar, by which it can be dragged about the stage. Its size
/// includes that bar. The wheel does not reach what lies beneath it.
class ControlWindow : public Control {
public:
    static constexpr double TITLE_BAR_HEIGHT = 20;

    explicit ControlWindow(std::string_view title);

    const std::string& title() const { return title_->text(); }
    void setTitle(std::string_view title) { title_->setText(title); }

    /// Its origin is the corner beneath the title bar.
    Container& content() { return *content_; }

    bool draggable = true;

private:
    void redraw() override;
    void dragTo(Point pointer);

    std::shared_ptr<Sprite> titleBar_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<Container> content_;
    /// The point of the title bar that the pointer holds.
    Point grip_;
};

}  // namespace voidhop
