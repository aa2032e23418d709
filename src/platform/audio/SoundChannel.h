#pragma once

#include <memory>
#include <optional>

#include "platform/core/Signal.h"

namespace voidhop {

class Voice;

struct SoundTransform {
    /// From 0, silent, to 1.
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
};

/// One playing of a sound.
///
/// Its position and its end go by the `Clock`, not by the sound device, so the game behaves the
/// same with a device, without one, and in a test that steps time by hand.
class SoundChannel {
public:
    static constexpr int MAX_PLAYING = 32;

    /// Channels of the whole process. A count that only grows is a leak.
    static int playingCount() { return playingCount_; }

    /// The sound has played to its end. Not sent after `stop`.
    Signal<> soundComplete;

    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);

    bool playing() const { return !endedAt_; }
    /// Milliseconds into the sound; once the channel has ended, where it did.
    double position() const;

    void stop();

private:
    friend class Sound;

    /// The stretch of the sound that is played, and how often.
    struct Passage {
        double startMs;
        double lengthMs;
        int plays;

        double totalMs() const { return lengthMs * plays; }
    };

    static std::shared_ptr<SoundChannel> start(std::weak_ptr<Voice> voice, Passage passage);

    SoundChannel(std::weak_ptr<Voice> voice, Passage passage);

    void end();

    static inline int playingCount_ = 0;

    std::weak_ptr<Voice> voice_;
    Passage passage_;
    SoundTransform transform_;
    double startedAt_;
    std::optional<double> endedAt_;
    Connection endTimer_;
};

}  // namespace voidhop
