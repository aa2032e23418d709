#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace voidhop {

namespace {

constexpr int FOR_EVER = -1;
constexpr int ANY_SLOT = -1;

void renderVoice(int /*slot*/, void* buffer, int bytes, void* voice) {
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(AudioFrame);
    static_cast<Voice*>(voice)->render({static_cast<AudioFrame*>(buffer), count});
}

}  // namespace

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // No change of format is allowed: SDL converts for a device that wants another.
    if (Mix_OpenAudioDevice(SAMPLE_RATE_HZ, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(SLOT_COUNT);
    silence_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(&silentFrames_), sizeof silentFrames_);
}

Mixer::~Mixer() {
    if (silence_) {
        Mix_FreeChunk(silence_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    if (!silence_) {
        return;
    }
    dropFinishedVoices();
    // SDL_mixer streams only one music, and that without pan. So a slot loops silence, and an
    // effect on it writes the voice over that.
    const int slot = Mix_PlayChannel(ANY_SLOT, silence_, FOR_EVER);
    if (slot >= 0) {
        Mix_RegisterEffect(slot, renderVoice, nullptr, voice.get());
        slots_[static_cast<std::size_t>(slot)] = std::move(voice);
    }
}

void Mixer::dropFinishedVoices() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot] && slots_[slot]->finished()) {
            // Halting waits for the audio thread and takes the effect off, so the voice can go.
            Mix_HaltChannel(static_cast<int>(slot));
            slots_[slot].reset();
        }
    }
}

}  // namespace voidhop
