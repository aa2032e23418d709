#pragma once

#include <atomic>

#include "platform/audio/VorbisStream.h"

namespace voidhop {

/// The audible half of a sound channel. The audio thread calls `render`; the main thread steers it
/// through the other operations, which share only atomics with that thread.
class Voice {
public:
    /// Plays from `startFrame` to the end, `plays` times without a gap.
    Voice(ByteView encoded, std::int64_t startFrame, int plays);

    void setGains(float left, float right);

    /// Dies away within a few milliseconds.
    void stop();

    bool finished() const { return finished_; }

    /// Writes over `frames`, which come in silent, for as long as there is sound left.
    void render(std::span<AudioFrame> frames);

private:
    /// A gain that glides to each new value, since a step in a wave is heard as a click.
    struct Gain {
        std::atomic<float> target = 1;
        float current = 0;

        void apply(std::span<AudioFrame> frames, std::int16_t AudioFrame::*side);
    };

    void decode(std::span<AudioFrame> frames);

    VorbisStream stream_;
    std::int64_t startFrame_;
    int playsLeft_;
    Gain left_;
    Gain right_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> finished_ = false;
};

}  // namespace voidhop
