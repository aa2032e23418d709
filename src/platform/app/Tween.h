#pragma once

#include <functional>

#include "platform/core/Connection.h"

namespace voidhop {

/// Shapes a progress from 0 to 1.
using Ease = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicOut(double t);
double quintIn(double t);
/// Overshoots a little and settles.
double backOut(double t);
}  // namespace ease

/// A change over time, on the `Clock`. Times are seconds.
struct Tween {
    double duration = 0;
    double delay = 0;
    Ease ease = ease::quadOut;
    /// After each step, with the eased progress; the last call gets exactly 1.
    std::function<void(double progress)> onUpdate;
    std::function<void()> onComplete;
};

/// One with neither duration nor delay is over before this returns.
Connection startTween(Tween tween);

/// Moves `value` from what it is when the delay ends to `target`. It must outlive the handle.
Connection tweenTo(double& value, double target, Tween tween);

}  // namespace voidhop
