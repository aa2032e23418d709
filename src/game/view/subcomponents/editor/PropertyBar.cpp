/*
 * Creates a fixed pool of rows once and reuses it for whatever is shown. setContents fills and
 * reveals the first rows, hides the rest, and fits Apply and the window beneath them. fill
 * remembers the text of a numeric row, so that getContents can fall back on it when the typed text
 * is refused. Enter in a row is passed on as a push of Apply, so a listener on that button hears
 * both.
 */
#include "game/view/subcomponents/editor/PropertyBar.h"

#include "game/signals/LevelFields.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

constexpr double MARGIN = 5;
constexpr double ROW_PITCH = 20;
constexpr double INPUT_HEIGHT = 18;
/// Leaves room for the longest key, "spaceDragDeceleration".
constexpr double INPUT_X = 150;
constexpr double INPUT_WIDTH = 124;
constexpr double WIDTH = INPUT_X + INPUT_WIDTH + 2 * MARGIN;
constexpr double BUTTON_HEIGHT = 24;

}  // namespace

PropertyBar::Property::Property(std::string_view key, const Json& value)
    : key(key), text(toText(value)), isNumber(value.is_number()) {}

PropertyBar::PropertyBar(std::string_view title, int tabOffset, std::string_view secondaryLabel,
                         std::string_view tertiaryLabel)
    : ControlWindow(title),
      secondaryButton_(addTopButton(secondaryLabel, 0)),
      tertiaryButton_(addTopButton(tertiaryLabel, 1)) {
    for (int index = 0; index < MAX_ROWS; ++index) {
        const Row row{content().add<Label>("", INPUT_X - MARGIN, INPUT_HEIGHT),
                      content().add<TextInput>()};
        row.label->x = MARGIN;
        row.input->x = INPUT_X;
        row.input->setSize(INPUT_WIDTH, INPUT_HEIGHT);
        row.input->tabIndex = tabOffset + 1 + index;
        // applyButton_ is created only after this loop, which is fine because the handler reads it
        // when Enter is pressed, not now.
        listeners_ += row.input->entered.add([this, &input = *row.input] {
            // Or the next shortcut would be typed over the value.
            input.dropFocus();
            applyButton_->pushed.dispatch();
        });
        rows_.push_back(row);
    }
    applyButton_ = content().add<PushButton>("Apply");
    applyButton_->x = MARGIN;
    applyButton_->setSize(WIDTH - 2 * MARGIN, BUTTON_HEIGHT);
    applyButton_->tabIndex = tabOffset + MAX_ROWS;
    // Placeholder rows give the window its first layout and size, since setContents is where both
    // are set.
    setContents(std::vector<Property>(MAX_ROWS, {"longer label", "input"}));
}

std::shared_ptr<PushButton> PropertyBar::addTopButton(std::string_view label, int column) {
    // An empty label yields null, which the accessors hand on and rowTop tests for.
    if (label.empty()) return nullptr;
    const auto button = content().add<PushButton>(label);
    // The window is 284 wide, so the first button runs from 5 to 137 and the second from 147 to
    // 279.
    button->setPosition({MARGIN + column * WIDTH / 2, MARGIN});
    button->setSize(WIDTH / 2 - 2 * MARGIN, BUTTON_HEIGHT);
    button->tabIndex = 1 + column;
    return button;
}

double PropertyBar::rowTop(std::size_t index) const {
    // A tertiary button keeps the space even while the secondary one is hidden. Row 2 starts at 74
    // beneath buttons and at 45 without them.
    const bool belowButtons = tertiaryButton_ || (secondaryButton_ && secondaryButton_->visible);
    return MARGIN + (belowButtons ? BUTTON_HEIGHT + MARGIN : 0) + index * ROW_PITCH;
}

void PropertyBar::setContents(const std::vector<Property>& properties, bool showSecondary) {
    // Must precede the calls of rowTop, which depend on this visibility.
    if (secondaryButton_) secondaryButton_->visible = showSecondary;
    // Properties beyond MAX_ROWS get no row.
    const std::size_t count = std::min(properties.size(), rows_.size());
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        row.label->visible = row.input->visible = index < count;
        row.label->y = row.input->y = rowTop(index);
        if (index < count) fill(row, properties[index]);
    }
    // With `count` rows shown, rowTop(count) is the place just after the last of them.
    applyButton_->y = rowTop(count) + MARGIN;
    setSize(WIDTH, TITLE_BAR_HEIGHT + applyButton_->y + BUTTON_HEIGHT + MARGIN);
}

void PropertyBar::fill(Row& row, const Property& property) {
    row.label->setText(property.key);
    row.input->name = property.key;
    row.input->setText(property.text);
    // Clearing it for text matters because rows are reused: an old number must not replace a later
    // text.
    row.lastNumber = property.isNumber ? std::optional(property.text) : std::nullopt;
}

void PropertyBar::setParam(std::string_view key, const Json& value) {
    for (Row& row : rows_) {
        // Also renews the fallback number. A key that no row has changes nothing.
        if (row.label->text() == key) fill(row, {key, value});
    }
}

Json PropertyBar::getContents() {
    Json contents = Json::object();
    for (const Row& row : rows_) {
        if (!row.input->visible) continue;
        // A NaN makes this comparison false and so counts as not storable.
        const bool storable =
            std::abs(parseNumber(row.input->text())) <= largestValueOf(row.label->text());
        if (row.lastNumber && !storable) {
            row.input->setText(*row.lastNumber);
        }
        // Read again after the possible restoration above. The values are strings, for rows of
        // numbers too.
        contents[row.label->text()] = row.input->text();
    }
    return contents;
}

}  // namespace voidhop
