#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Connection.h"

namespace voidhop {

/// The untyped half of a signal: listeners in the order they were added.
///
/// A listener may add or end listeners, dispatch again or destroy the list. One that is ended
/// before its turn is not called; one that is added during a dispatch waits for the next.
class ListenerList {
public:
    /// Gets the dispatched value and its own link, through which it may end itself.
    using Callback = std::function<void(const void* value, Link& self)>;

    ListenerList() = default;
    ListenerList(ListenerList&&) = default;
    ListenerList& operator=(ListenerList&&) = default;

    Connection add(Callback callback);
    void dispatch(const void* value);
    int count() const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Listeners liveListeners() const;

    // Replaced, never changed, so that a dispatch can go on walking the list it began with.
    std::shared_ptr<const Listeners> listeners_;
};

/// Calls `listener` with the value if it takes one, and without if it doesn't care.
template <class Listener, class Value>
void notify(Listener& listener, Value& value) {
    if constexpr (std::is_invocable_v<Listener&, Value&>) {
        listener(value);
    } else {
        listener();
    }
}

struct NoValue {};

/// A synchronous notification that carries one value, or none: `Signal<>`.
template <class T = NoValue>
class Signal {
public:
    using Value = T;

    template <class Listener>
    Connection add(Listener listener) {
        return listeners_.add([listener = std::move(listener)](const void* value, Link&) mutable {
            notify(listener, *static_cast<const T*>(value));
        });
    }

    /// `signal.add(this, &Mediator::onPause)`
    template <class Owner, class Base, class... Parameter>
    Connection add(Owner* owner, void (Base::*method)(Parameter...)) {
        return add([owner, method](Parameter... value) { (owner->*method)(value...); });
    }

    template <class Listener>
    Connection addOnce(Listener listener) {
        return listeners_.add(
            [listener = std::move(listener)](const void* value, Link& self) mutable {
                self.end();
                notify(listener, *static_cast<const T*>(value));
            });
    }

    void dispatch(const T& value) { listeners_.dispatch(&value); }
    void dispatch() requires std::is_same_v<T, NoValue> { dispatch(NoValue{}); }

    int listenerCount() const { return listeners_.count(); }

private:
    ListenerList listeners_;
};

}  // namespace voidhop
