#pragma once

#include <optional>

#include "game/view/subcomponents/windows/Buttons.h"

namespace voidhop {

/// The start panel of a freshly loaded level: a START button, then 3, 2, 1. It is centred on its
/// origin, and its host steps it.
class Countdown : public Sprite {
public:
    Countdown();

    void updateLang();
    /// Offers the START button.
    void show();
    void hide() { visible = false; }

    void startCountDown();
    void resetCountdown();
    void update(double seconds);
    bool countdownFinished() const;

    Clip& btnStart() const { return *startButton_; }

private:
    void playDueSounds();

    const std::shared_ptr<Clip> startButton_;
    const std::shared_ptr<Clip> countdown_;
    Buttons buttons_;
    /// Seconds since START; none while it is not counting.
    std::optional<double> countdownTimer_;
    std::size_t soundsPlayed_ = 0;
};

}  // namespace voidhop
