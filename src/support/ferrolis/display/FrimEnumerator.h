#pragma once

#include "platform/app/Clock.h"
#include "platform/core/Numbers.h"

namespace voidhop {

/// Makes movement independent of the frame rate: it measures each frame in frames of a target rate.
class FrimEnumerator {
public:
    /// The next `update` measures from the start of the program.
    void init(double targetFps) {
        targetDelay_ = 1000 / targetFps;
        lastTimer_ = 0;
        speedFactor_ = 1;
    }

    void update() {
        const double elapsed = Clock::now() - lastTimer_;
        // A frame on time is exactly 1, whatever the clock's sum was rounded to: a replayed flight
        // must not depend on how long the program has been running.
        const bool onTime = std::abs(elapsed - targetDelay_) < ROUNDING_MS;
        speedFactor_ = onTime || elapsed < 0 ? 1 : elapsed / targetDelay_;
        lastTimer_ = Clock::now();
    }

    /// As of the last `update`; it has no upper bound.
    double getSpeedFactor() const { return speedFactor_; }

private:
    static constexpr double ROUNDING_MS = 1e-6;

    double targetDelay_ = NOT_A_NUMBER;
    double lastTimer_ = NOT_A_NUMBER;
    double speedFactor_ = NOT_A_NUMBER;
};

}  // namespace voidhop
