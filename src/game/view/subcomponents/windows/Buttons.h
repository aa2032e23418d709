#pragma once

#include <map>

#include "platform/display/Clip.h"

namespace voidhop {

/// Makes clips behave as buttons: hit as a whole, on frame 1 at rest and on frame 2 under the
/// pointer. They play no sound and do nothing when clicked; that is up to a mediator.
///
/// Setting a clip up again replaces what it was set up as before.
class Buttons {
public:
    enum Frame { OFF = 1, ON = 2 };
    enum class Cursor { Arrow, Hand };

    explicit Buttons(Cursor cursor = Cursor::Arrow) : cursor_(cursor) {}

    void setUp(Clip& button);
    /// The label goes into the text field `textfield` of the button's child `btnText`.
    void setUpLabelled(Clip& button, const std::string& label);
    /// A press switches a toggle on, which keeps it on frame 2 until the next press.
    void setUpToggle(Clip& button);
    void switchOff(Clip& toggle);

private:
    struct State {
        bool toggledOn = false;
        Connections listeners;
    };

    Cursor cursor_;
    std::map<const Clip*, State> states_;
};

}  // namespace voidhop
