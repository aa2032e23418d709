/*
 * Keeps a program time that moves only when advance is called, and runs the listeners on each such
 * tick. Timers are tick listeners too, so none fires between ticks.
 */
#include "platform/app/Clock.h"

#include "platform/core/Signal.h"

namespace voidhop {
namespace {

double nowMs = 0;

ListenerList& tickListeners() {
    // Never destroyed: the callbacks left at exit may hold things whose libraries are gone by then.
    static auto* const listeners = new ListenerList;
    return *listeners;
}

}  // namespace

double Clock::now() {
    return nowMs;
}

void Clock::advance(double ms) {
    nowMs += ms;
    tickListeners().dispatch(nullptr);
}

Connection Clock::after(double ms, std::function<void()> callback) {
    return untilDone([start = now(), ms, callback = std::move(callback)](Link& self) {
        if (!hasPassed(start, ms)) return;
        // Ended before the callback runs, so that one that throws or advances the clock itself is
        // not called twice.
        self.end();
        callback();
    });
}

Connection Clock::everyTick(std::function<void()> callback) {
    return untilDone([callback = std::move(callback)](Link&) { callback(); });
}

Connection Clock::untilDone(std::function<void(Link&)> callback) {
    return tickListeners().add(
        [callback = std::move(callback)](const void*, Link& self) { callback(self); });
}

}  // namespace voidhop
