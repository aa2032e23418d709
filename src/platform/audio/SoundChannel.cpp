#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Clock.h"
#include "platform/audio/Voice.h"

namespace voidhop {
namespace {

/// Confined to 0 .. 1; NaN gives 0.
float share(double value) {
    return value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0;
}

}  // namespace

std::shared_ptr<SoundChannel> SoundChannel::start(std::weak_ptr<Voice> voice, Passage passage) {
    std::shared_ptr<SoundChannel> channel(new SoundChannel(std::move(voice), passage));
    // The timer owns the channel until the end. The voice is left to run out by itself, since the
    // device is always a little behind the clock.
    channel->endTimer_ = Clock::after(passage.totalMs(), [channel] {
        channel->end();
        channel->soundComplete.dispatch();
    });
    return channel;
}

SoundChannel::SoundChannel(std::weak_ptr<Voice> voice, Passage passage)
    : voice_(std::move(voice)), passage_(passage), startedAt_(Clock::now()) {
    ++playingCount_;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (const auto voice = voice_.lock()) {
        const float volume = share(transform.volume);
        voice->setGains(volume * share(1 - transform.pan), volume * share(1 + transform.pan));
    }
}

double SoundChannel::position() const {
    const double playedMs = endedAt_.value_or(Clock::now()) - startedAt_;
    if (playedMs >= passage_.totalMs()) return passage_.startMs + passage_.lengthMs;
    return passage_.startMs + std::fmod(playedMs, passage_.lengthMs);
}

void SoundChannel::stop() {
    if (const auto voice = voice_.lock()) voice->stop();
    voice_.reset();
    if (playing()) end();
}

void SoundChannel::end() {
    endedAt_ = Clock::now();
    --playingCount_;
    endTimer_.disconnect();
}

}  // namespace voidhop
