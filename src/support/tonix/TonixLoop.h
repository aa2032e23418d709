#pragma once

#include "support/tonix/TonixSoundSet.h"

namespace voidhop {

/// An endless playlist: the sounds of a set, shuffled anew for each pass.
class TonixLoop {
public:
    /// Without a set it never plays.
    explicit TonixLoop(std::shared_ptr<TonixSoundSet> soundSet) : soundSet(std::move(soundSet)) {}
    TonixLoop(const TonixLoop&) = delete;
    TonixLoop& operator=(const TonixLoop&) = delete;

    std::shared_ptr<TonixSoundSet> soundSet;

    /// Begins with the available sound at `index`, or with any. It ends if no channel is free.
    void playLoop(int index = -1);
    /// Starts a new pass through the set.
    void resetLoop();
    void stopLoop();
    /// Lets the current sound be the last.
    void prepareForFade() { onSoundComplete_.disconnect(); }

    const std::shared_ptr<SoundChannel>& getChannel() const { return channel_; }

private:
    std::shared_ptr<SoundChannel> channel_;
    Connection onSoundComplete_;
};

}  // namespace voidhop
