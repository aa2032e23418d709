#pragma once

#include "platform/controls/Control.h"
#include "platform/core/Characters.h"
#include "platform/display/InputEvents.h"
#include "platform/display/TextField.h"

namespace voidhop {

/// One line of editable UTF-8 text. Taking the focus selects all of it, so that typing replaces it;
/// after that a press places the caret, and a drag or Shift with the caret keys selects. Escape
/// gives the focus up.
class TextInput : public Control {
public:
    TextInput();

    const std::string& text() const { return field_->text(); }
    void setText(std::string_view text);

    /// Enter was pressed.
    Signal<> entered;

private:
    void redraw() override;
    void onFocusChanged() override;
    void onPress(const PointerEvent& press);
    void onKey(KeyEvent& event);
    void type(std::string_view typed);
    void moveCaret(std::size_t to, bool selecting);
    void replaceSelection(const Characters& replacement);
    /// How far from the start of the text the gap before a character lies, and the reverse.
    double offsetOf(std::size_t index) const;
    std::size_t indexAt(Point stagePoint) const;

    std::shared_ptr<Sprite> viewport_;
    std::shared_ptr<TextField> field_;
    Characters characters_;
    /// The selection lies between these two.
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    double scroll_ = 0;
    bool dragSelects_ = false;
};

}  // namespace voidhop
