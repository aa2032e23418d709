#pragma once

#include "platform/controls/ControlWindow.h"
#include "platform/controls/Label.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/TextInput.h"
#include "platform/core/JsonFwd.h"

namespace voidhop {

/// A window of named values to be typed over, with Apply beneath them and up to two more buttons
/// above.
class PropertyBar : public ControlWindow {
public:
    static constexpr int MAX_ROWS = 30;

    struct Property {
        Property(std::string_view key, const Json& value);

        std::string key;
        std::string text;
        bool isNumber;
    };

    /// A button without a label is left out. The rows' places in the tab order follow `tabOffset`.
    explicit PropertyBar(std::string_view title = "Window", int tabOffset = 0,
                         std::string_view secondaryLabel = {}, std::string_view tertiaryLabel = {});

    /// Shows one row for each, and fits the window to them.
    void setContents(const std::vector<Property>& properties, bool showSecondary = true);
    void setParam(std::string_view key, const Json& value);
    /// The texts of the shown rows, by their keys. A row that was filled with a number and now
    /// holds something that no level could store first gets its old text back.
    Json getContents();

    /// Also pushed by Enter in a row, which then gives up the focus.
    PushButton& applyButton() { return *applyButton_; }
    PushButton* secondaryButton() { return secondaryButton_.get(); }
    PushButton* tertiaryButton() { return tertiaryButton_.get(); }

private:
    struct Row {
        std::shared_ptr<Label> label;
        std::shared_ptr<TextInput> input;
        /// What a refused text gives way to; only rows of numbers refuse any.
        std::optional<std::string> lastNumber;
    };

    std::shared_ptr<PushButton> addTopButton(std::string_view label, int column);
    double rowTop(std::size_t index) const;
    static void fill(Row& row, const Property& property);

    std::shared_ptr<PushButton> secondaryButton_;
    std::shared_ptr<PushButton> tertiaryButton_;
    std::vector<Row> rows_;
    std::shared_ptr<PushButton> applyButton_;
};

}  // namespace voidhop
