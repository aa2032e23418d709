/*
 * Keeps a list of discs that live for a limited time and draws each as a tinted quad. On a clock
 * tick it first drops the particles whose life is over, then adds the bursts that have fallen due.
 * A particle stores only its birth values; scale, colour and alpha are worked out from its age
 * when it is painted. The optional time of the next burst doubles as the switch for emitting.
 */
#include "platform/particles/SpriteEmitter.h"

#include "platform/app/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/Painter.h"

namespace voidhop {
namespace {

/// White, so that one texture serves every colour and all particles are one draw.
const BitmapData& disc() {
    static const BitmapData picture = [] {
        constexpr int SIDE = 64;
        BitmapData bitmap(SIDE, SIDE);
        Sprite circle;
        circle.graphics.fill(Path2D::circle(bitmap.rect().center(), SIDE / 2.0), Color{0xFFFFFF});
        bitmap.draw(circle);
        return bitmap;
    }();
    return picture;
}

double pick(SpriteEmitter::Range range) {
    return range.least + randomNumber() * range.spread;
}

/// `share` is asked once for each channel.
template <class Share>
std::uint32_t mixChannels(std::uint32_t from, std::uint32_t to, Share share) {
    std::uint32_t mixed = 0;
    // Halfway from 0x000000 to 0xFF8000, red is 127.5 and rounds up to 0x80, green is 0x40, and
    // the result is 0x804000.
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share());
        mixed |= static_cast<std::uint32_t>(toInt(roundHalfUp(channel))) << shift;
    }
    return mixed;
}

std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
    return mixChannels(from, to, [share] { return share; });
}

}  // namespace

double SpriteEmitter::Particle::ageSeconds() const {
    return (Clock::now() - birthMs) / 1000;
}

SpriteEmitter::SpriteEmitter(Settings settings)
    : settings_(std::move(settings)), ticks_(Clock::everyTick([this] { tick(); })) {}

void SpriteEmitter::start() {
    if (emitting()) return;
    nextBurstMs_ = Clock::now();
    burst();
}

void SpriteEmitter::tick() {
    std::erase_if(particles_, [](const Particle& p) { return p.ageSeconds() >= p.lifeSeconds; });
    while (emitting() && Clock::hasPassed(*nextBurstMs_, 0)) burst();
}

// The next time is counted from the one that was due, not from now, so a late tick does not slow
// the rate: `tick` calls this again until it has caught up. The time must be set.
void SpriteEmitter::burst() {
    *nextBurstMs_ += 1000 / settings_.burstsPerSecond;
    for (int i = 0; i < settings_.particlesPerBurst; ++i) {
        particles_.push_back(
            {source, Clock::now(), pick(settings_.lifeSeconds), pick(settings_.startScale),
             mixChannels(settings_.darkestStartTint, settings_.lightestStartTint, randomNumber),
             pick(settings_.startAlpha)});
    }
}

double SpriteEmitter::scaleOf(const Particle& particle) const {
    const double age = particle.ageSeconds();
    ScaleKey last{0, particle.startScale};
    // With a start scale of 1 and keys of 2 at 1 s and 4 at 3 s, an age of 2 s gives a share of
    // 0.5 and a scale of 3. A key at 0 s is passed over before the division and replaces the start
    // scale.
    for (const ScaleKey& next : settings_.scaleKeys) {
        if (age < next.seconds) {
            const double share = (age - last.seconds) / (next.seconds - last.seconds);
            return std::lerp(last.scale, next.scale, share);
        }
        last = next;
    }
    return last.scale;
}

void SpriteEmitter::paint(Painter& painter, const PaintState& state) const {
    const std::uint32_t endColor =
        mix(settings_.ownColor, settings_.endTint.rgb, settings_.endTint.alpha);
    for (const Particle& particle : particles_) {
        const double lived = particle.ageSeconds() / particle.lifeSeconds;
        const Color color{mix(particle.startColor, endColor, lived),
                          particle.startAlpha * (1 - settings_.fadeOut(lived))};
        const Rect box = Rect{particle.position.x, particle.position.y}.grown(settings_.radius *
                                                                              scaleOf(particle));
        painter.drawQuad(disc().texture(), {cornersOf(box), cornersOf({0, 0, 1, 1}), color}, state);
    }
}

}  // namespace voidhop
