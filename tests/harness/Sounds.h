#pragma once

#include <filesystem>
#include <vector>

#include "platform/audio/VorbisStream.h"

namespace voidhop {

/// The peak of a test tone, where full scale is 1.
inline constexpr double TONE_LEVEL = 0.5;
inline constexpr double TONE_HZ = 200;

/// A sine wave as an Ogg Vorbis file, which lasts as long as the program.
ByteView tone(double seconds, int rateHz = SAMPLE_RATE_HZ);

/// Moves the clock on by whole frames.
void advanceSeconds(double seconds);

/// Listens to what the real mixer puts out. It has to be made before the first sound plays.
class MixerTape {
public:
    /// Peaks, as shares of `TONE_LEVEL`.
    struct Levels {
        double left = 0;
        double right = 0;
    };

    MixerTape();

    /// Everything since the device opened; waits until `moreSeconds` have been added.
    std::vector<AudioFrame> record(double moreSeconds) const;

    /// How loud it is once the changes made so far have taken effect.
    Levels levels() const;

private:
    std::filesystem::path file_;
};

}  // namespace voidhop
