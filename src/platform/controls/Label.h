#pragma once

#include "platform/display/TextField.h"

namespace voidhop {

/// One line of text in the controls' type, centred in the height of its box.
class Label : public TextField {
public:
    Label(std::string_view text, double boxWidth, double boxHeight);
};

/// Several lines of it, in a box that fits them.
class TextBlock : public TextField {
public:
    explicit TextBlock(std::string_view text);
};

}  // namespace voidhop
