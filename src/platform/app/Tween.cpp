/*
 * Tweens run as callbacks on the `Clock`, which repeats a step until that step ends its own link.
 * `tweenTo` only puts a writer of the value in front of the caller's `onUpdate` and leaves the
 * timing to `startTween`.
 */
#include "platform/app/Tween.h"

#include <cmath>
#include <optional>

#include "platform/app/Clock.h"

namespace voidhop {

double ease::linear(double t) {
    return t;
}
double ease::quadIn(double t) {
    return t * t;
}
double ease::quadOut(double t) {
    return 1 - quadIn(1 - t);
}
// Two halves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
double ease::quadInOut(double t) {
    return t < 0.5 ? 2 * quadIn(t) : 1 - 2 * quadIn(1 - t);
}
double ease::cubicOut(double t) {
    return 1 - std::pow(1 - t, 3);
}
double ease::quintIn(double t) {
    return std::pow(t, 5);
}

// Exceeds 1 on the way, so values pass their target: 0.5 gives 1.0875.
double ease::backOut(double t) {
    constexpr double OVERSHOOT = 1.7;
    return 1 + (OVERSHOOT + 1) * std::pow(t - 1, 3) + OVERSHOOT * quadIn(t - 1);
}

Connection startTween(Tween tween) {
    const bool atOnce = tween.duration <= 0 && tween.delay <= 0;
    const double start = Clock::now() + tween.delay * 1000;
    auto step = [tween = std::move(tween), start](Link& self) {
        if (!Clock::hasPassed(start, 0)) return;
        const double lengthMs = tween.duration * 1000;
        // A zero duration is over as soon as the delay ends, so the division below never sees it.
        const bool over = Clock::hasPassed(start, lengthMs);
        const double progress = over ? 1 : tween.ease((Clock::now() - start) / lengthMs);
        if (tween.onUpdate) tween.onUpdate(progress);
        // The update may have dropped the handle, and with it what the completion refers to.
        if (!over || !self.live()) return;
        self.end();
        if (tween.onComplete) tween.onComplete();
    };
    if (!atOnce) return Clock::untilDone(std::move(step));
    // A link of no connection, just to run the single step now.
    Link link;
    step(link);
    return {};
}

Connection tweenTo(double& value, double target, Tween tween) {
    tween.onUpdate = [&value, target, from = std::optional<double>(),
                      onUpdate = std::move(tween.onUpdate)](double progress) mutable {
        if (!from) from = value;
        value = std::lerp(*from, target, progress);
        if (onUpdate) onUpdate(progress);
    };
    return startTween(std::move(tween));
}

}  // namespace voidhop
