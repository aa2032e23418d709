/*
 * Routes calls by name to three registries, for sounds, sets and loops, and adds fading on top.
 * Playing looks the entry up and gives back its channel, or null when the name is unknown or
 * nothing could be played. A set takes shared pointers to its sounds when it is created, and a
 * loop takes its set in the same way, so removing or replacing a name later does not change what
 * was already built from it.
 */
#include "support/tonix/Tonix.h"

#include <cmath>
#include <stdexcept>

namespace voidhop {

Tonix& Tonix::getInstance() {
    // The tag picks the private constructor, since the public one without arguments throws. The
    // instance is made on the first call.
    static Tonix instance{TheInstance{}};
    return instance;
}

Tonix::Tonix() {
    throw std::logic_error("Tonix is singleton, use getInstance() method");
}

void Tonix::allowLibraryOverwrite(bool allow) {
    soundsLib_.allowOverwrite(allow);
    soundSetsLib_.allowOverwrite(allow);
    loopLib_.allowOverwrite(allow);
}

bool Tonix::addToLib(const std::string& name, SoundClass soundClass, double volume, double pan) {
    return soundsLib_.add(name, soundClass, volume, pan);
}

std::shared_ptr<TonixSound> Tonix::getSound(const std::string& name) const {
    return soundsLib_.getSound(name);
}

void Tonix::removeFromLib(const std::string& name) {
    soundsLib_.remove(name);
}

std::shared_ptr<SoundChannel> Tonix::playSound(const std::string& name, double startTime,
                                               int loops) {
    const auto sound = getSound(name);
    return sound ? sound->play({}, startTime, loops) : nullptr;
}

void Tonix::fadeChannel(const std::shared_ptr<SoundChannel>& channel, double duration, double delay,
                        Ease ease, bool stopAtEnd, double startVolume, double endVolume,
                        double startPan, double endPan) {
    // Written as a negation so that a duration that is not a number is turned away too. Then
    // nothing happens at all: the channel neither jumps to the start values nor stops.
    if (!channel || !(duration > 0)) return;
    Tween fade{.duration = duration, .delay = delay, .ease = ease ? ease : ease::quintIn};
    // Captures by value, so the tween shares ownership of the channel and the caller may let go of
    // it. A fade from 0.8 to 0 has a volume of 0.6 at a progress of 0.25.
    fade.onUpdate = [=](double progress) {
        channel->setSoundTransform(
            {std::lerp(startVolume, endVolume, progress), std::lerp(startPan, endPan, progress)});
    };
    if (stopAtEnd) fade.onComplete = [channel] { channel->stop(); };
    // Applied by hand so that the start values already hold during the delay. It has to come
    // before the fade is moved away.
    fade.onUpdate(0);
    startTween(std::move(fade)).detach();
}

bool Tonix::createSoundSet(const std::string& name, const std::vector<std::string>& soundNames,
                           double volume, double pan) {
    std::vector<std::shared_ptr<TonixSound>> sounds;
    for (const std::string& soundName : soundNames) {
        // A name listed twice puts the same sound in twice.
        if (auto sound = getSound(soundName)) sounds.push_back(std::move(sound));
    }
    if (sounds.empty()) return false;
    // Also false when the name is in use and overwriting is off; the new set is then dropped.
    return soundSetsLib_.addSet(name,
                                std::make_shared<TonixSoundSet>(std::move(sounds), volume, pan));
}

std::shared_ptr<TonixSoundSet> Tonix::getSoundSet(const std::string& name) const {
    return soundSetsLib_.getSet(name);
}

void Tonix::destroySoundSet(const std::string& name) {
    soundSetsLib_.removeSet(name);
}

std::shared_ptr<SoundChannel> Tonix::playSoundSet(const std::string& name,
                                                  SoundSetPlayType playType, int index) {
    const auto set = getSoundSet(name);
    return set ? set->play({}, playType, index) : nullptr;
}

void Tonix::createLoop(const std::string& name, const std::string& setName) {
    // An unknown set still registers a loop under the name, one that never plays. A refused name
    // is not reported.
    loopLib_.addMusic(name, std::make_shared<TonixLoop>(getSoundSet(setName)));
}

std::shared_ptr<TonixLoop> Tonix::getLoop(const std::string& name) const {
    return loopLib_.getMusic(name);
}

void Tonix::playLoop(const std::string& name, int index) {
    if (const auto loop = getLoop(name)) loop->playLoop(index);
}

void Tonix::stopLoop(const std::string& name, double duration, double delay, Ease ease,
                     bool stopAtEnd) {
    const auto loop = getLoop(name);
    // A loop that has not been played yet has no channel to stop.
    if (!loop || !loop->getChannel()) return;
    if (duration == 0) {
        loop->stopLoop();
        return;
    }
    // Comes before the fade: if the sound ended during it, the loop would otherwise start the next
    // one on a channel that this fade does not touch.
    loop->prepareForFade();
    const auto& channel = loop->getChannel();
    // Starts from the volume that the channel has now, so that it does not jump.
    fadeChannel(channel, duration, delay, ease, stopAtEnd, channel->soundTransform().volume, 0);
}

}  // namespace voidhop
