#pragma once

#include "game/resources/Assets.h"

namespace voidhop {

/// A looped sound that belongs to an object, an engine or a pump, and dies away when that goes.
class SoundLoop {
public:
    explicit SoundLoop(std::string name) : name_(std::move(name)) {}
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;
    ~SoundLoop() { stop(CUT_OFF_SECONDS); }

    /// As `Assets::playSoundLoop`, but one that is still running gives way.
    void play(double volume, double crossFade, std::optional<double> firstFadeIn = {}) {
        stop(CUT_OFF_SECONDS);
        Assets::playSoundLoop(name_, volume, crossFade, firstFadeIn);
        running_ = true;
    }

    void stop(double fade) {
        if (running_) Assets::stopSoundLoop(name_, fade);
        running_ = false;
    }

private:
    static constexpr double CUT_OFF_SECONDS = 0.2;

    std::string name_;
    bool running_ = false;
};

}  // namespace voidhop
