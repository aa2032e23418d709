/*
 * Looks up archive items in its own registry and everything else in the asset library, and plays
 * sounds through `Tonix`. The dot in a name decides between the two sources. Music and effects
 * both go through `playSound`, and music forces its way past the effects switch. A looped sound is
 * a chain of single playings, each of which schedules its successor.
 */
#include "game/resources/Assets.h"

#include <algorithm>

#include "platform/app/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "support/tonix/Tonix.h"

namespace voidhop {
namespace {

constexpr int MUSIC_REPEATS = 1000;
constexpr double MUSIC_SWITCH_SECONDS = 0.01;

bool isArchiveItem(std::string_view name) {
    return name.find('.') != std::string_view::npos;
}

// Null both for an unknown name and for an item of the other type, such as a document asked for as
// an image. `has` doesn't look at the type, so it can be true where this gives null.
template <class Content>
std::shared_ptr<Content> findItem(const AssetMap& items, std::string_view name) {
    const auto found = items.find(name);
    if (found == items.end()) return nullptr;
    const auto* content = std::get_if<std::shared_ptr<Content>>(&found->second);
    return content ? *content : nullptr;
}

/// The tween shares the repeat, which so finishes its fade after a newer one has taken its place.
void fadeRepeat(const std::shared_ptr<Assets::LoopRepeat>& repeat, double volume, Tween tween) {
    tween.onUpdate = [repeat](double) { repeat->channel->setSoundTransform(repeat->transform); };
    repeat->tweens += tweenTo(repeat->transform.volume, volume, std::move(tween));
}

}  // namespace

void Assets::add(const AssetMap& items) {
    for (const auto& [name, item] : items) registry_.insert_or_assign(name, item);
    // Lets the library fetch its images from the registry, through the same lookup the game uses.
    AssetLibrary::setImageSource(getBitmapData);
}

bool Assets::has(std::string_view name) {
    return isArchiveItem(name) ? registry_.contains(name) : AssetLibrary::has(name);
}

std::shared_ptr<const Json> Assets::getJSON(std::string_view name) {
    return findItem<const Json>(registry_, name);
}

std::shared_ptr<BitmapData> Assets::getBitmapData(std::string_view name) {
    return findItem<BitmapData>(registry_, name);
}

AssetLibrary::ClipFactory Assets::getClass(std::string_view name) {
    return AssetLibrary::clipClass(name);
}

std::shared_ptr<Clip> Assets::getClip(std::string_view name) {
    const auto makeClip = getClass(name);
    return makeClip ? makeClip() : nullptr;
}

std::optional<ByteView> Assets::getSound(std::string_view name) {
    return AssetLibrary::sound(name);
}

std::shared_ptr<DisplayObject> Assets::getBitmap(std::string_view name) {
    if (isArchiveItem(name)) return std::make_shared<Bitmap>(getBitmapData(name));
    // A clip wins over an image of the same name.
    if (auto clip = getClip(name)) return clip;
    const auto image = AssetLibrary::image(name);
    return image ? std::make_shared<Bitmap>(image) : nullptr;
}

std::shared_ptr<BitmapData> Assets::getSubscaled(const BitmapData& source, double factor) {
    // An image of 15 by 9 pixels at a factor of 0.5 becomes 7 by 4.
    auto scaled = std::make_shared<BitmapData>(toInt(source.width() * factor),
                                               toInt(source.height() * factor));
    scaled->draw(source, Matrix{.a = factor, .d = factor});
    return scaled;
}

void Assets::enableMusic(bool on) {
    // `playMusic` reads this too, so a track begun while music is off starts at volume 0 and can
    // be faded up later.
    music_on = on;
    Tonix::getInstance().fadeChannel(music, MUSIC_SWITCH_SECONDS, 0, nullptr, false,
                                     on ? 0 : MUSIC_VOLUME, on ? MUSIC_VOLUME : 0);
}

void Assets::playMusic(const std::string& name) {
    if (name == musicName_) return;
    musicName_ = name;
    if (music) music->stop();
    // A silent start needs no fade; one would outlast a quick switching on, and undo it.
    music = playSound(name, music_on ? MUSIC_VOLUME : 0, 0, MUSIC_REPEATS, true);
}

std::shared_ptr<SoundChannel> Assets::playSound(const std::string& name, double volume,
                                                double startMs, int loops, bool force) {
    if (!sfx_on && !force) return nullptr;
    Tonix& tonix = Tonix::getInstance();
    // The encoded sound is handed over on first use only. The volume given with it is that of the
    // first request, so each playing sets its own on its channel below.
    if (!tonix.getSound(name)) tonix.addToLib(name, getSound(name), volume);
    auto channel = tonix.playSound(name, startMs, loops);
    if (channel) channel->setSoundTransform({.volume = volume});
    return channel;
}

void Assets::playSoundLoop(const std::string& name, double volume, double crossFade,
                           std::optional<double> firstFadeIn) {
    // Starts silent, as the fade-in below raises the volume. With effects off there is no channel,
    // and the chain ends here.
    const auto channel = playSound(name, 0);
    if (!channel) return;
    const double length = Tonix::getInstance().getSound(name)->getLength() / 1000;
    // With a longer one, a repeat would have to fade out before it has faded in.
    crossFade = std::min(crossFade, length / 2);
    // A sound of 10 seconds with a cross-fade of 2 hands over at 8: the old repeat fades out from
    // 8 to 10 while the new one fades in. A cross-fade of 8 is first cut to 5, and the handover is
    // then at 5.
    const double handOver = length - crossFade;

    const auto repeat = std::make_shared<LoopRepeat>(channel, SoundTransform{.volume = 0});
    loopChannels[name] = repeat;
    fadeRepeat(repeat, volume, {.duration = firstFadeIn.value_or(crossFade)});
    fadeRepeat(repeat, 0, {.duration = crossFade, .delay = handOver});
    // Kept with the fades, so that clearing `tweens` calls off the restart as well. The lambda
    // copies the name, because the caller's string may be gone by then. It passes no
    // `firstFadeIn`, so later repeats fade in over `crossFade`.
    repeat->tweens +=
        Clock::after(handOver * 1000, [=] { playSoundLoop(name, volume, crossFade); });
}

void Assets::stopSoundLoop(const std::string& name, double fade) {
    const auto found = loopChannels.find(name);
    if (found == loopChannels.end()) return;
    // Must come before the new fade, which joins the same collection. It drops the pending restart
    // and the older fades, which would otherwise compete for the volume. The channel isn't
    // stopped, but runs out silently.
    found->second->tweens.clear();
    fadeRepeat(found->second, 0, {.duration = fade});
}

}  // namespace voidhop
