#pragma once

#include <optional>

#include "platform/audio/Sound.h"
#include "support/tonix/TonixAccess.h"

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

    std::shared_ptr<SoundChannel> play(tonix_ns::Access, double startTime, int loops) const;
    void destroy(tonix_ns::Access) { soundInstance_.reset(); }

private:
    std::optional<Sound> soundInstance_;
};

}  // namespace voidhop
