#pragma once

#include <vector>

#include "support/ferrolis/collections/ArrayPicker.h"
#include "support/tonix/TonixSound.h"

namespace voidhop {

enum class SoundSetPlayType { PLAY_RANDOM = 0, PLAY_FIRST = 1, PLAY_LAST = 2 };

/// Sounds that take turns: each plays once before any plays again.
class TonixSoundSet {
public:
    TonixSoundSet(std::vector<std::shared_ptr<TonixSound>> sounds, double volume, double pan);

    /// The set only holds these; its channels start with the shared pair, like all others.
    double volume;
    double pan;

    /// An index of 0 or more picks among the sounds that are still available, whatever the type.
    std::shared_ptr<SoundChannel> play(tonix_ns::Access, SoundSetPlayType playType, int index);
    /// Makes every sound available again.
    void reset(tonix_ns::Access) { sounds_.returnAllToPool(); }

private:
    std::shared_ptr<TonixSound> draw(SoundSetPlayType playType, int index);

    ArrayPicker<std::shared_ptr<TonixSound>> sounds_;
};

}  // namespace voidhop
