/*
 * Voices are shared between two threads: `add` puts them into slots, and the audio thread's
 * callback renders and sums whatever the slots hold. Slots change only under the device lock,
 * which keeps the callback out. A finished voice stays in its slot until the next `add` clears it
 * away.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace voidhop {

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Leaves `device_` at 0, which turns `add` and the destructor into no-ops.
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE_HZ;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = mix;
    wanted.userdata = this;
    // No change of format is allowed: SDL converts for a device that wants another.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; from here on the callback may run.
    SDL_PauseAudioDevice(device_, 0);
}

Mixer::~Mixer() {
    if (device_ != 0) {
        // Waits for the callback to end, so the slots are not destroyed under it.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    if (device_ == 0) {
        return;
    }
    dropFinishedVoices();
    // Searched without the lock, as the audio thread only reads the slots; calls to `add` must
    // therefore not overlap. With all slots taken, the voice is dropped.
    const auto slot = std::ranges::find(slots_, nullptr);
    if (slot != slots_.end()) {
        SDL_LockAudioDevice(device_);
        *slot = std::move(voice);
        SDL_UnlockAudioDevice(device_);
    }
}

void Mixer::mix(void* mixer, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<Mixer*>(mixer);
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    auto* out = reinterpret_cast<AudioFrame*>(stream);
    for (std::size_t left = static_cast<std::size_t>(bytes) / sizeof(AudioFrame); left > 0;) {
        // Works in pieces that fit `voiceFrames_`: a request for 2500 frames is mixed as 1024,
        // 1024 and 452.
        const std::size_t count = std::min(left, BUFFER_FRAMES);
        const std::span frames(self.voiceFrames_.data(), count);
        const int chunkBytes = static_cast<int>(frames.size_bytes());
        for (const auto& voice : self.slots_) {
            if (!voice) continue;
            // A voice that fills only part of the buffer then adds silence, not the remains of the
            // voice before it.
            std::ranges::fill(frames, AudioFrame{});
            voice->render(frames);
            // Adds with clipping, where a plain sum of loud voices would wrap around.
            SDL_MixAudioFormat(reinterpret_cast<std::uint8_t*>(out),
                               reinterpret_cast<const std::uint8_t*>(frames.data()), AUDIO_S16SYS,
                               chunkBytes, SDL_MIX_MAXVOLUME);
        }
        out += count;
        left -= count;
    }
}

void Mixer::dropFinishedVoices() {
    std::array<std::shared_ptr<Voice>, SLOT_COUNT> finished;
    SDL_LockAudioDevice(device_);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot] && slots_[slot]->finished()) finished[slot] = std::move(slots_[slot]);
    }
    SDL_UnlockAudioDevice(device_);
    // Let go outside the lock, so that the audio thread does not wait for a stream to close.
}

}  // namespace voidhop
