#pragma once

#include "platform/controls/Control.h"

namespace voidhop {

/// Shows part of a row that may be wider than itself. The wheel scrolls it, and so does a bar along
/// the bottom that is there only when the row does not fit.
class ScrollPane : public Control {
public:
    explicit ScrollPane(Color background);

    Container& content() { return *content_; }
    /// To be called when the content has changed its width.
    void update() { redraw(); }

    void scrollTo(double left);

private:
    void redraw() override;
    void onBarPress(double at);
    void moveThumbTo(double left);
    double thumbWidth() const;
    double overflow() const;

    Color background_;
    std::shared_ptr<Container> content_;
    std::shared_ptr<Sprite> bar_;
    std::shared_ptr<Sprite> thumb_;
    double contentWidth_ = 0;
    double scroll_ = 0;
    /// How far from its left end the pointer holds the thumb.
    double grip_ = 0;
};

}  // namespace voidhop
