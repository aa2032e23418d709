/*
 * Fills the mixer's buffers with decoded sound and fades it with two gains. `render` decodes,
 * scales and then settles whether the voice is done, while `setGains` and `stop` only store values
 * for it to pick up.
 */
#include "platform/audio/Voice.h"

#include <cmath>

namespace voidhop {

namespace {

constexpr float GLIDE_SECONDS = 0.003f;
// About 0.0076, or 1 / 132.3: each frame closes that part of the gap, so some 63% of a step is
// done after 3 ms.
constexpr float GLIDE_PER_FRAME = 1 / (GLIDE_SECONDS * SAMPLE_RATE_HZ);
constexpr float INAUDIBLE_GAIN = 1e-4f;

}  // namespace

Voice::Voice(ByteView encoded, std::int64_t startFrame, int plays)
    : stream_(encoded), startFrame_(startFrame), playsLeft_(plays) {
    if (startFrame_ > 0) {
        stream_.seek(startFrame_);
    }
}

void Voice::setGains(float left, float right) {
    left_.target = left;
    right_.target = right;
}

void Voice::stop() {
    setGains(0, 0);
    stopping_ = true;
}

void Voice::render(std::span<AudioFrame> frames) {
    if (finished_) {
        return;
    }
    decode(frames);
    left_.apply(frames, &AudioFrame::left);
    right_.apply(frames, &AudioFrame::right);
    finished_ = playsLeft_ == 0 || (stopping_ && left_.current == 0 && right_.current == 0);
}

void Voice::decode(std::span<AudioFrame> frames) {
    while (!frames.empty() && playsLeft_ > 0) {
        const std::size_t count = stream_.read(frames);
        frames = frames.subspan(count);
        if (count == 0 && --playsLeft_ > 0) {
            stream_.seek(startFrame_);
        }
    }
}

void Voice::Gain::apply(std::span<AudioFrame> frames, std::int16_t AudioFrame::*side) {
    const float goal = target;
    for (AudioFrame& frame : frames) {
        current += (goal - current) * GLIDE_PER_FRAME;
        frame.*side = static_cast<std::int16_t>(frame.*side * current);
    }
    // The glide alone only nears its goal; landing on it lets `render` find a stopped voice's
    // gains at exactly 0.
    if (std::abs(goal - current) < INAUDIBLE_GAIN) {
        current = goal;
    }
}

}  // namespace voidhop
