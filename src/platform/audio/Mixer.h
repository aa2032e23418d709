#pragma once

#include <array>
#include <memory>

#include "platform/audio/Voice.h"

namespace voidhop {

/// The sound device. It opens on first use and closes at exit; where there is none, voices are
/// simply never heard.
class Mixer {
public:
    static Mixer& instance();

    /// Mixes the voice in until it has finished.
    void add(std::shared_ptr<Voice> voice);

private:
    /// Twice the game's channels, since a voice outlives its channel by the device's latency.
    static constexpr int SLOT_COUNT = 64;
    static constexpr std::size_t BUFFER_FRAMES = 1024;

    Mixer();
    ~Mixer();

    /// On the audio thread, with the device locked against changes to the slots.
    static void mix(void* mixer, std::uint8_t* stream, int bytes);

    void dropFinishedVoices();

    std::uint32_t device_ = 0;
    std::array<std::shared_ptr<Voice>, SLOT_COUNT> slots_;
    /// Where each voice renders before it is added in; the audio thread's alone.
    std::array<AudioFrame, BUFFER_FRAMES> voiceFrames_{};
};

}  // namespace voidhop
