#pragma once

#include <memory>

#include "platform/audio/SoundChannel.h"
#include "platform/core/Bytes.h"

namespace voidhop {

/// Something to play: an effect or a piece of music. It is decoded only as it is heard.
class Sound {
public:
    /// The bytes must last as long as the program. Throws std::runtime_error unless they are a
    /// stereo Ogg Vorbis file at 44,100 Hz.
    explicit Sound(ByteView encoded);

    /// In milliseconds.
    double length() const { return lengthMs_; }

    /// Plays from `startMs` to the end, `loops` times without a gap and at least once. Null when
    /// no channel is free. The channel plays on whether or not it is kept.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0) const;

private:
    ByteView encoded_;
    double lengthMs_;
};

}  // namespace voidhop
