/*
 * Keeps listeners in an immutable, shared list and calls them in order. Adding, or dispatching
 * after one has ended, puts a new list in place without the ended ones, while a dispatch already
 * under way goes on with its own.
 */
#include "platform/core/Signal.h"

#include <algorithm>
#include <iterator>

namespace voidhop {

struct ListenerList::Listener : Link {
    Callback callback;
};

ListenerList::Listeners ListenerList::liveListeners() const {
    Listeners live;
    if (listeners_) std::ranges::copy_if(*listeners_, std::back_inserter(live), &Link::live);
    return live;
}

Connection ListenerList::add(Callback callback) {
    const auto listener = std::make_shared<Listener>();
    listener->callback = std::move(callback);
    Listeners listeners = liveListeners();
    listeners.push_back(listener);
    listeners_ = std::make_shared<Listeners>(std::move(listeners));
    return Connection(listener);
}

void ListenerList::dispatch(const void* value) {
    if (!listeners_) return;
    if (!std::ranges::all_of(*listeners_, &Link::live)) {
        listeners_ = std::make_shared<Listeners>(liveListeners());
    }
    // This copy keeps the list and its listeners alive even if a callback destroys the
    // `ListenerList`; nothing after this line may touch a member.
    const auto listeners = listeners_;
    for (const auto& listener : *listeners) {
        // Asked again before each call, since an earlier callback may have ended this one.
        if (listener->live()) listener->callback(value, *listener);
    }
}

int ListenerList::count() const {
    // Ended listeners can linger in the list until the next add or dispatch, so they are left out
    // here.
    return listeners_ ? static_cast<int>(std::ranges::count_if(*listeners_, &Link::live)) : 0;
}

}  // namespace voidhop
