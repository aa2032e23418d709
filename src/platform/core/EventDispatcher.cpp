/*
 * Finds listeners by the event's type text; an event without any is dropped silently.
 */
#include "platform/core/EventDispatcher.h"

namespace voidhop {

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = listeners_.find(type);
    return found != listeners_.end() && found->second.count() > 0;
}

void EventDispatcher::dispatchEvent(Event& event) {
    const auto found = listeners_.find(event.type);
    // Listeners cast the address back to a pointer to Event*, so this variable must have exactly
    // that type.
    Event* const sent = &event;
    if (found != listeners_.end()) found->second.dispatch(&sent);
}

}  // namespace voidhop
