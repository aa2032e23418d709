/*
 * Chains the sounds of a set, each completion starting the next, until the connection is cut or no
 * channel comes back.
 */
#include "support/tonix/TonixLoop.h"

namespace voidhop {

void TonixLoop::playLoop(int index) {
    prepareForFade();
    channel_ = soundSet ? soundSet->play({}, SoundSetPlayType::PLAY_RANDOM, index) : nullptr;
    if (channel_) onSoundComplete_ = channel_->soundComplete.add([this] { playLoop(); });
}

void TonixLoop::resetLoop() {
    if (soundSet) soundSet->reset({});
}

void TonixLoop::stopLoop() {
    // Disconnected first, so that a completion signalled by the stop could not start another
    // sound.
    prepareForFade();
    if (channel_) channel_->stop();
}

}  // namespace voidhop
