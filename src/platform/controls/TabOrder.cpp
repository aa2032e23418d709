/*
 * On Tab, lists the stage's visible controls that have a `tabIndex`, sorts them and moves the
 * focus on from its present holder. The list is built afresh on each press, so nothing needs
 * updating when controls come and go.
 */
#include "platform/controls/TabOrder.h"

#include <algorithm>

#include "platform/controls/Control.h"

namespace voidhop {
namespace {

void collectStops(DisplayObject& object, std::vector<Control*>& stops) {
    if (!object.visible || !object.asContainer()) return;
    auto* control = dynamic_cast<Control*>(&object);
    if (control && control->tabIndex) stops.push_back(control);
    for (const auto& child : object.asContainer()->children()) collectStops(*child, stops);
}

void moveFocus(Stage& stage, bool backwards) {
    std::vector<Control*> stops;
    collectStops(stage, stops);
    if (stops.empty()) return;
    // Stable, so that equal indices keep the order of the walk.
    std::ranges::stable_sort(stops, {}, &Control::tabIndex);
    if (backwards) std::ranges::reverse(stops);

    const auto focused = std::ranges::find_if(stops, &Control::hasFocus);
    // Without a holder in the list, or from its last stop, the focus goes to the front, which
    // backwards is the highest index.
    if (focused == stops.end() || focused + 1 == stops.end()) return stops.front()->takeFocus();
    const auto sibling = std::ranges::find(focused + 1, stops.end(), (*focused)->parent(),
                                           [](const Control* stop) { return stop->parent(); });
    (sibling != stops.end() ? *sibling : focused[1])->takeFocus();
}

}  // namespace

TabOrder::TabOrder(Stage& stage) {
    keys_ = stage.on(KeyEvent::DOWN, [&stage](const KeyEvent& event) {
        if (event.keyCode == key::TAB) moveFocus(stage, event.shiftKey);
    });
}

}  // namespace voidhop
