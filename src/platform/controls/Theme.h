#pragma once

#include "platform/display/Color.h"
#include "platform/display/TextField.h"

/// The colours and the type that all controls share.
namespace voidhop::theme {

inline constexpr Color PANEL{0x0A1230};
inline constexpr Color TITLE_BAR{0x16265A};
inline constexpr Color WELL{0x040818};
inline constexpr Color EDGE{0x5FD4FF, 0.6};
inline constexpr Color FAINT_EDGE{0x5FD4FF, 0.25};
inline constexpr Color BUTTON{0x1B2F6B};
inline constexpr Color BUTTON_OVER{0x2A4A9E};
inline constexpr Color SELECTED_TEXT{0x5FD4FF, 0.4};
/// What has the focus, or is being held.
inline constexpr Color ACCENT{0xF97B00};

inline constexpr double CORNER_RADIUS = 4;

inline TextFormat text() {
    return {.font = "Font2", .size = 13, .color = 0xE8F4FF, .middle = true};
}

inline TextFormat caption(Align align) {
    return {.font = "Font1", .size = 13, .color = 0xFFFFFF, .align = align, .middle = true};
}

}  // namespace voidhop::theme
