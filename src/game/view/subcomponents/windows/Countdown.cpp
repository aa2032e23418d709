/*
 * Drives a countdown clip by elapsed time and starts each sound as the clip reaches its mark.
 * startCountDown sets the timer to zero, update adds the seconds its host passes in, and
 * countdownFinished turns true on the clip's last frame. After resetCountdown the timer is empty
 * and update does nothing.
 */
#include "game/view/subcomponents/windows/Countdown.h"

#include <array>

#include "game/resources/Assets.h"
#include "game/resources/Dict.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

constexpr double CLIP_FPS = 24;
constexpr double BUTTON_WIDTH = 150;

struct SoundMark {
    int frame;
    const char* sound;
};

// Must stay in ascending frame order, since playDueSounds stops at the first mark not yet reached.
constexpr std::array<SoundMark, 4> SOUND_MARKS{{
    {1, "snd_countdown_3"},
    {26, "snd_countdown_2"},
    {51, "snd_countdown_1"},
    {76, "snd_blast_off"},
}};

}  // namespace

Countdown::Countdown()
    : startButton_(add<Clip>("button_narrow")), countdown_(add<Clip>("countdown")) {
    mouseEnabled = false;
    startButton_->setPosition({-BUTTON_WIDTH / 2, -startButton_->height() / 2});
    countdown_->ignorePointer();
    countdown_->stop();
    updateLang();
    hide();
}

void Countdown::updateLang() {
    buttons_.setUpLabelled(*startButton_, Dict::STR_GUI_START);
}

void Countdown::show() {
    visible = startButton_->visible = true;
    countdown_->gotoAndStop(1);
    countdown_->visible = false;
}

void Countdown::startCountDown() {
    startButton_->visible = false;
    countdown_->visible = true;
    countdownTimer_ = 0;
    soundsPlayed_ = 0;
    // Puts up frame 1 and plays its sound at once, without waiting for the host's next step.
    update(0);
}

void Countdown::resetCountdown() {
    countdown_->visible = false;
    countdownTimer_.reset();
}

void Countdown::update(double seconds) {
    if (!countdownTimer_) return;
    *countdownTimer_ += seconds;
    // Frames count from 1: half a second in, 1 + 0.5 * 24 gives frame 13.
    countdown_->gotoAndStop(toInt(1 + *countdownTimer_ * CLIP_FPS));
    playDueSounds();
}

bool Countdown::countdownFinished() const {
    return countdown_->currentFrame() == countdown_->totalFrames();
}

void Countdown::playDueSounds() {
    // A loop, so that a long step across several marks still takes them all in order.
    while (soundsPlayed_ < SOUND_MARKS.size() &&
           SOUND_MARKS[soundsPlayed_].frame <= countdown_->currentFrame()) {
        Assets::playSound(SOUND_MARKS[soundsPlayed_++].sound);
    }
}

}  // namespace voidhop
