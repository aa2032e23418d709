#pragma once

#include <functional>

#include "platform/core/Connection.h"

namespace voidhop {

/// The program's time, and the timers that run on it.
///
/// It stands still within a frame and moves only through `advance`, which the frame loop calls
/// with the frame's nominal length. Every frame is therefore exactly as long as the next, and a
/// test can step time by hand.
class Clock {
public:
    static constexpr double FRAME_RATE = 30;
    static constexpr double FRAME_MS = 1000 / FRAME_RATE;

    /// Milliseconds since the program started.
    static double now();

    /// Moves time on and runs the timers and tweens, in the order in which they were started.
    static void advance(double ms);

    /// Calls back once, in the first `advance` that reaches the time; with 0, in the next one.
    static Connection after(double ms, std::function<void()> callback);

    /// Calls back in every `advance`, for work that is polled.
    static Connection everyTick(std::function<void()> callback);

    /// The same, for work that knows when it is over and then ends its own link.
    static Connection untilDone(std::function<void(Link& self)> callback);

    /// Whether `ms` have gone by since `start`, forgiving the rounding of summed frame lengths.
    static bool hasPassed(double start, double ms) { return now() - start >= ms - 1e-6; }
};

}  // namespace voidhop
