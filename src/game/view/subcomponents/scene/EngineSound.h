#pragma once

#include "game/resources/SoundLoop.h"

namespace voidhop {

/// The ship's engine as it is heard: ignition, a looping burn, shut-down. It falls silent with its
/// owner.
class EngineSound {
public:
    void startSound();
    /// A silent stop only lets the burn die away.
    void stopSound(bool silent = false);

private:
    void startBurst();

    SoundLoop burn_{"snd_raketa_zazeh_prubeh"};
    /// The ignition, until the burn takes over.
    std::shared_ptr<SoundChannel> startSoundChannel_;
    Connection pendingBurst_;
};

}  // namespace voidhop
