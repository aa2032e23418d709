#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/resources/AssetMap.h"
#include "platform/audio/SoundChannel.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {

class DisplayObject;
class SpaceAnimDirector;

/// Everything the game shows and plays, by name, and the switches for music and effects.
///
/// A name with a dot ("ship.png") is an item of the archives; one without ("sector",
/// "snd_docking") belongs to the asset library. What is missing gives null, never an error.
class Assets {
public:
    static constexpr double MUSIC_VOLUME = 0.3;

    /// One playing of a looped sound, with the fades and the restart that are due on it.
    struct LoopRepeat {
        std::shared_ptr<SoundChannel> channel;
        SoundTransform transform;
        Connections tweens;
    };

    static inline bool music_on = true;
    static inline bool sfx_on = true;
    static inline std::shared_ptr<SoundChannel> music;
    /// The latest repeat of each looped sound.
    static inline std::map<std::string, std::shared_ptr<LoopRepeat>> loopChannels;
    /// Drives the sprite-sheet animations of the display list.
    static inline std::shared_ptr<SpaceAnimDirector> atlasDirector;

    /// Takes in the items of the archives, replacing those of the same names.
    static void add(const AssetMap& items);
    static bool has(std::string_view name);

    static std::shared_ptr<const Json> getJSON(std::string_view name);
    /// An image of the archives: itself, not a copy.
    static std::shared_ptr<BitmapData> getBitmapData(std::string_view name);
    /// What makes the library's clips of that name.
    static AssetLibrary::ClipFactory getClass(std::string_view name);
    /// A new clip of the library.
    static std::shared_ptr<Clip> getClip(std::string_view name);
    /// The library's encoded sound.
    static std::optional<ByteView> getSound(std::string_view name);
    /// A new display object. For a name with a dot it is a `Bitmap`, empty if need be.
    static std::shared_ptr<DisplayObject> getBitmap(std::string_view name);
    /// A smoothed copy at another size, with the sides cut to whole pixels.
    static std::shared_ptr<BitmapData> getSubscaled(const BitmapData& source, double factor);

    /// Switched off, the music plays on silently.
    static void enableMusic(bool on);
    /// Sounds that are playing go on; a loop ends with its current repeat.
    static void enableSFX(bool on) { sfx_on = on; }

    /// Music that is already playing is not restarted.
    static void playMusic(const std::string& name);
    /// Null when nothing plays. With `force` it plays although effects are off.
    static std::shared_ptr<SoundChannel> playSound(const std::string& name, double volume = 1,
                                                   double startMs = 0, int loops = 0,
                                                   bool force = false);
    /// Repeats the sound until it is stopped, each repeat overlapping the last by `crossFade`.
    /// Times are seconds. A loop that belongs to an object is better kept in a `SoundLoop`.
    static void playSoundLoop(const std::string& name, double volume = 1, double crossFade = 0,
                              std::optional<double> firstFadeIn = {});
    static void stopSoundLoop(const std::string& name, double fade = 0);

private:
    static inline AssetMap registry_;
    static inline std::string musicName_;
};

}  // namespace voidhop
