#pragma once

#include <string>
#include <vector>

#include "platform/app/Tween.h"
#include "support/tonix/TonixLibs.h"

namespace voidhop {

/// The sound library: plays sounds, sets of sounds and endless playlists by name, and fades
/// channels. A name that is not registered gives null, false or nothing, never an error.
class Tonix {
public:
    /// What every channel starts with. Registering a sound overwrites it.
    static inline SoundTransform globalSoundTransform;

    static Tonix& getInstance();
    /// Throws: there is only the one instance.
    Tonix();
    Tonix(const Tonix&) = delete;
    Tonix& operator=(const Tonix&) = delete;

    /// Whether a name in use may be registered again, for sounds, sets and loops alike.
    void allowLibraryOverwrite(bool allow);

    void setVolume(double volume) { globalSoundTransform.volume = volume; }
    double getVolume() const { return globalSoundTransform.volume; }

    bool addToLib(const std::string& name, SoundClass soundClass, double volume = 1,
                  double pan = 0);
    std::shared_ptr<TonixSound> getSound(const std::string& name) const;
    void removeFromLib(const std::string& name);
    /// `startTime` is in milliseconds.
    std::shared_ptr<SoundChannel> playSound(const std::string& name, double startTime = 0,
                                            int loops = 0);

    /// Jumps to the start values at once; times are seconds, and no ease means `ease::quintIn`.
    /// An earlier fade of the channel goes on beside this one.
    void fadeChannel(const std::shared_ptr<SoundChannel>& channel, double duration,
                     double delay = 0, Ease ease = nullptr, bool stopAtEnd = false,
                     double startVolume = 0, double endVolume = 1, double startPan = 0,
                     double endPan = 0);

    /// Skips the names that are not registered; false if that leaves none.
    bool createSoundSet(const std::string& name, const std::vector<std::string>& soundNames,
                        double volume = 1, double pan = 0);
    std::shared_ptr<TonixSoundSet> getSoundSet(const std::string& name) const;
    void destroySoundSet(const std::string& name);
    std::shared_ptr<SoundChannel> playSoundSet(
        const std::string& name, SoundSetPlayType playType = SoundSetPlayType::PLAY_RANDOM,
        int index = -1);

    void createLoop(const std::string& name, const std::string& setName);
    std::shared_ptr<TonixLoop> getLoop(const std::string& name) const;
    void playLoop(const std::string& name, int index = -1);
    /// At once with a duration of 0; otherwise the current sound fades out and none follows.
    void stopLoop(const std::string& name, double duration = 0, double delay = 0,
                  Ease ease = nullptr, bool stopAtEnd = true);

private:
    struct TheInstance {};
    explicit Tonix(TheInstance) {}

    TonixLib soundsLib_;
    TonixSetsLib soundSetsLib_;
    TonixLoopLib loopLib_;
};

}  // namespace voidhop
