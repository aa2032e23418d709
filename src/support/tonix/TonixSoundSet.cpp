/*
 * Starts one sound drawn from the pool of those still available in this pass, and refills the pool
 * before drawing once it has run empty.
 */
#include "support/tonix/TonixSoundSet.h"

namespace voidhop {

TonixSoundSet::TonixSoundSet(std::vector<std::shared_ptr<TonixSound>> sounds, double volume,
                             double pan)
    : volume(volume), pan(pan) {
    sounds_.init(std::move(sounds));
}

std::shared_ptr<SoundChannel> TonixSoundSet::play(tonix_ns::Access access,
                                                  SoundSetPlayType playType, int index) {
    if (sounds_.getAvailableCount() == 0) reset(access);
    const auto sound = draw(playType, index);
    return sound ? sound->play(access, 0, index >= 0 ? 1 : 0) : nullptr;
}

std::shared_ptr<TonixSound> TonixSoundSet::draw(SoundSetPlayType playType, int index) {
    // An index past the end falls back to the first available sound: with 3 left, 2 stays 2 but 5
    // becomes 0.
    if (index >= 0) return sounds_.getFromPoolAt(index < sounds_.getAvailableCount() ? index : 0);
    switch (playType) {
        case SoundSetPlayType::PLAY_RANDOM: return sounds_.getRandomFromPool();
        case SoundSetPlayType::PLAY_FIRST: return sounds_.getFirstFromPool();
        case SoundSetPlayType::PLAY_LAST: return sounds_.getLastFromPool();
    }
    // Reached only with a value outside the enum; `play` then returns null.
    return nullptr;
}

}  // namespace voidhop
