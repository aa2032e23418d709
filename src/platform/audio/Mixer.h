#pragma once

#include <array>
#include <memory>

#include "platform/audio/Voice.h"

struct Mix_Chunk;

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

    void dropFinishedVoices();

    std::array<AudioFrame, BUFFER_FRAMES> silentFrames_{};
    Mix_Chunk* silence_ = nullptr;
    std::array<std::shared_ptr<Voice>, SLOT_COUNT> slots_;
};

}  // namespace voidhop
