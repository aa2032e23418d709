#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace voidhop {

/// The type text of an event, together with the class that events of that type have.
template <class EventClass>
struct EventType {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};

/// Something that happened to an object, told to those who listen there for its type.
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type(type), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~Event() = default;

    /// No further listener hears of it, here or further up the display tree.
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    void preventDefault() { defaultPrevented_ = cancelable; }
    bool defaultPrevented() const { return defaultPrevented_; }

    std::string type;
    bool bubbles;
    bool cancelable;

private:
    bool stopped_ = false;
    bool defaultPrevented_ = false;
};

/// Sends events to the listeners of their type, with the guarantees of a signal.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    /// The listener takes the event, or nothing.
    template <class EventClass, class Listener>
    Connection on(EventType<EventClass> type, Listener listener) {
        return listeners_[std::string(type.text)].add(
            [listener = std::move(listener)](const void* value, Link&) mutable {
                auto* event = dynamic_cast<EventClass*>(*static_cast<Event* const*>(value));
                if (event && !event->stopped()) notify(listener, *event);
            });
    }

    bool hasEventListener(std::string_view type) const;

    virtual void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

private:
    std::map<std::string, ListenerList, std::less<>> listeners_;
};

}  // namespace voidhop
