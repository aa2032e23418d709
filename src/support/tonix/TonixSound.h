#pragma once

#include <optional>

#include "platform/audio/Sound.h"

namespace voidhop {

/// The encoded sound, as the asset library gives it.
using SoundClass = std::optional<ByteView>;

/// A sound that is registered with `Tonix`.
class TonixSound {
public:
    /// Writes the volume and pan into `Tonix::globalSoundTransform`, which all sounds share.
    /// Without a class it is a sound of no length that never plays.
    TonixSound(SoundClass soundClass, double volume, double pan);

    /// In milliseconds.
    double getLength() const { return soundInstance_ ? soundInstance_->length() : 0; }

    // For the library's own classes.

    std::shared_ptr<SoundChannel> play(double startTime, int loops) const;
    void destroy() { soundInstance_.reset(); }

private:
    std::optional<Sound> soundInstance_;
};

}  // namespace voidhop
