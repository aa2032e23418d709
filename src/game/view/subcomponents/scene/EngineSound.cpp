/*
 * Plays the ignition at once and has the clock start the looping burn 1.1 seconds later; stopping
 * cancels that pending start first, or the burn could begin after the shut-down.
 */
#include "game/view/subcomponents/scene/EngineSound.h"

#include <utility>

#include "platform/app/Clock.h"
#include "support/tonix/Tonix.h"

namespace voidhop {
namespace {

constexpr double IGNITION_MS = 1100;
// Seconds.
constexpr double IGNITION_FADE_OUT = 0.1;
constexpr double BURN_FADE_IN = 0.1;
constexpr double BURN_CROSS_FADE = 2;
constexpr double BURN_FADE_OUT = 1;

}  // namespace

void EngineSound::startSound() {
    startSoundChannel_ = Assets::playSound("snd_raketa_zazeh_start");
    pendingBurst_ = Clock::after(IGNITION_MS, [this] { startBurst(); });
}

void EngineSound::startBurst() {
    startSoundChannel_.reset();
    burn_.play(1, BURN_CROSS_FADE, BURN_FADE_IN);
}

void EngineSound::stopSound(bool silent) {
    pendingBurst_.disconnect();
    burn_.stop(BURN_FADE_OUT);
    if (silent) return;

    // The exchange empties the member as it hands over the channel, so one ignition is not faded
    // twice. It is already null once the burn has begun.
    Tonix::getInstance().fadeChannel(std::exchange(startSoundChannel_, nullptr), IGNITION_FADE_OUT,
                                     /*delay=*/0, /*ease=*/nullptr, /*stopAtEnd=*/true,
                                     /*startVolume=*/1, /*endVolume=*/0);
    Assets::playSound("snd_raketa_zazeh_konec");
}

}  // namespace voidhop
