/*
 * Switches button clips between their two frames through pointer listeners. Each clip has a
 * `State` in the map, which the listeners consult so that a toggle that is on ignores the
 * pointer's coming and going.
 */
#include "game/view/subcomponents/windows/Buttons.h"

#include "game/resources/Dict.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

void Buttons::setUp(Clip& button) {
    button.mouseChildren = false;
    button.handCursor = cursor_ == Cursor::Hand;

    // The listeners keep this reference; a `std::map` does not move its entries when others are
    // added.
    State& state = states_[&button];
    const auto showUnlessToggled = [&](Frame frame) {
        return [&button, &state, frame] {
            if (!state.toggledOn) button.gotoAndStop(frame);
        };
    };
    // Otherwise a second set-up would leave the old listeners working beside the new ones.
    state.listeners.clear();
    state.listeners += button.on(PointerEvent::OVER, showUnlessToggled(ON));
    state.listeners += button.on(PointerEvent::OUT, showUnlessToggled(OFF));
}

void Buttons::setUpLabelled(Clip& button, const std::string& label) {
    setUp(button);
    Dict::langTextField(button.clip("btnText").textField("textfield"), label);
}

void Buttons::setUpToggle(Clip& button) {
    setUp(button);
    // Must follow `setUp`, which clears the listeners; the press joins the two it has just added.
    State& state = states_[&button];
    state.listeners += button.on(PointerEvent::PRESS, [&button, &state] {
        state.toggledOn = !state.toggledOn;
        button.gotoAndStop(state.toggledOn ? ON : OFF);
    });
}

void Buttons::switchOff(Clip& toggle) {
    states_[&toggle].toggledOn = false;
    toggle.gotoAndStop(OFF);
}

}  // namespace voidhop
