/*
 * Writes volume and pan to the one shared transform and gives each new channel what that holds at
 * the moment of playing, so registering another sound changes how earlier ones start.
 */
#include "support/tonix/TonixSound.h"

#include "support/tonix/Tonix.h"

namespace voidhop {

TonixSound::TonixSound(SoundClass soundClass, double volume, double pan)
    : soundInstance_(soundClass) {
    Tonix::globalSoundTransform = {volume, pan};
}

std::shared_ptr<SoundChannel> TonixSound::play(tonix_ns::Access, double startTime,
                                               int loops) const {
    auto channel = soundInstance_ ? soundInstance_->play(startTime, loops) : nullptr;
    if (channel) channel->setSoundTransform(Tonix::globalSoundTransform);
    return channel;
}

}  // namespace voidhop
