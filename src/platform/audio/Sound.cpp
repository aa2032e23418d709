/*
 * Turns a request to play into a voice for the mixer and a channel that keeps the time, both given
 * the same start and number of plays.
 */
#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

constexpr double FRAMES_PER_MS = SAMPLE_RATE_HZ / 1000.0;

}  // namespace

Sound::Sound(ByteView encoded)
    : encoded_(encoded), lengthMs_(VorbisStream(encoded).frameCount() / FRAMES_PER_MS) {}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops) const {
    if (SoundChannel::playingCount() >= SoundChannel::MAX_PLAYING) return nullptr;
    startMs = startMs > 0 ? std::min(startMs, lengthMs_) : 0;
    // Zero plays when nothing is left to hear: the channel's total is then 0 ms, so `position`
    // returns before dividing by a zero length.
    const int plays = startMs < lengthMs_ ? std::max(loops, 1) : 0;
    const auto voice = std::make_shared<Voice>(encoded_, toInt(startMs * FRAMES_PER_MS), plays);
    Mixer::instance().add(voice);
    return SoundChannel::start(voice, {startMs, lengthMs_ - startMs, plays});
}

}  // namespace voidhop
