#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace voidhop {

class DisplayObject;

/// The mouse, or the first finger, on the display list. Bubbles from the target up to the stage,
/// which is itself the target where nothing else takes the pointer.
struct PointerEvent : Event {
    static constexpr EventType<PointerEvent> PRESS{"press"};
    static constexpr EventType<PointerEvent> MOVE{"move"};
    static constexpr EventType<PointerEvent> RELEASE{"release"};
    /// Follows a release over the object that was pressed.
    static constexpr EventType<PointerEvent> CLICK{"click"};
    /// Takes the place of a quick second click, for a target that listens for it.
    static constexpr EventType<PointerEvent> DOUBLE_CLICK{"doubleClick"};
    static constexpr EventType<PointerEvent> OVER{"over"};
    static constexpr EventType<PointerEvent> OUT{"out"};
    static constexpr EventType<PointerEvent> WHEEL{"wheel"};

    explicit PointerEvent(std::string_view type) : Event(type, true) {}

    DisplayObject* target = nullptr;
    /// On the stage.
    Point position;
    bool buttonDown = false;
    bool shiftKey = false;
    int wheelDelta = 0;
};

/// Key codes. A letter or digit has the code of its capital character.
namespace key {
enum : int {
    BACKSPACE = 8,
    TAB = 9,
    ENTER = 13,
    SHIFT = 16,
    /// Escape, and a device's back key.
    BACK = 27,
    SPACE = 32,
    PAGE_UP = 33,
    PAGE_DOWN = 34,
    END = 35,
    HOME = 36,
    LEFT = 37,
    UP = 38,
    RIGHT = 39,
    DOWN = 40,
    DELETE = 46,
    BACKQUOTE = 192,
};
}  // namespace key

/// Bubbles from the object that has the stage's focus, or starts at the stage.
struct KeyEvent : Event {
    static constexpr EventType<KeyEvent> DOWN{"keyDown"};
    static constexpr EventType<KeyEvent> UP{"keyUp"};
    /// Characters were typed.
    static constexpr EventType<KeyEvent> TEXT{"keyText"};

    KeyEvent(std::string_view type, int keyCode, std::string_view text = {})
        : Event(type, true, true), keyCode(keyCode), text(text) {}

    int keyCode;
    std::string text;
    bool shiftKey = false;
};

}  // namespace voidhop
