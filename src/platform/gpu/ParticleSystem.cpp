/*
 * Simulates and draws a particle emitter. Each step ages and moves the particles that are out and
 * drops the expired ones; while emitting, it then adds up a fractional count of births that are
 * due and makes a particle of each whole one. A particle's random values are drawn once, at birth,
 * while the emitter of radial mode, gravity and the blend mode are read from the settings as they
 * are at the time. Painting works out size and colour from age over lifespan.
 */
#include "platform/gpu/ParticleSystem.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/library/AssetLibrary.h"
#include "platform/render/Painter.h"

namespace voidhop::gpu {
namespace {

/// After a stall the particles pick up where they were, rather than all being born at once.
constexpr double MAX_STEP_SECONDS = 0.1;

ParticleSettings describe(std::string_view name) {
    const std::string path = "particles/" + std::string(name) + ".json";
    const auto file = AssetLibrary::file(path);
    if (!file) throw std::out_of_range("the asset library has no " + path);
    return ParticleSettings::parse(parseJson(asText(*file)));
}

Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

ParticleSettings ParticleSettings::parse(const Json& description) {
    const auto point = [&](const char* key) {
        const auto [x, y] = description.value(key, std::array<double, 2>{});
        return Point{x, y};
    };
    // The unit scales value and variance alike: an emitAngle of 90 ± 10 degrees becomes about
    // 1.571 ± 0.175 radians.
    const auto spread = [&](const char* key, double unit = 1) {
        return Spread{point(key).x * unit, point(key).y * unit};
    };
    const auto channels = [&](const char* key) { return description.value(key, Channels{}); };
    // A mode other than "radial" means gravity, and a blend other than "add" means normal. The
    // emitter is not read from the description; it keeps its default until the owner sets it.
    return {.radial = description.value("mode", "gravity") == "radial",
            .blendMode =
                description.value("blend", "add") == "add" ? BlendMode::Add : BlendMode::Normal,
            .maxParticles = description.value("maxParticles", 0),
            .emitterVariance = point("emitterVariance"),
            .gravity = point("gravity"),
            .lifespan = spread("lifespan"),
            .startSize = spread("startSize"),
            .endSize = spread("endSize"),
            .emitAngle = spread("emitAngle", toRadians(1)),
            .speed = spread("speed"),
            .radialAcceleration = spread("radialAcceleration"),
            .tangentialAcceleration = spread("tangentialAcceleration"),
            .maxRadius = spread("maxRadius"),
            .rotatePerSecond = spread("rotatePerSecond", toRadians(1)),
            .minRadius = description.value("minRadius", 0.0),
            .startColor = channels("startColor"),
            .startColorVariance = channels("startColorVariance"),
            .endColor = channels("endColor"),
            .endColorVariance = channels("endColorVariance")};
}

ParticleSystem::ParticleSystem(std::string_view description, Texture texture)
    : ParticleSystem(describe(description), std::move(texture)) {}

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Texture texture)
    : settings(settings), texture_(std::move(texture)), random_(randomNumber() * 2e9) {}

void ParticleSystem::advanceTime(double seconds) {
    seconds = std::min(seconds, MAX_STEP_SECONDS);
    for (Particle& particle : particles_) move(particle, seconds);
    // Done before the births, so that the places of expired particles are free again in this same
    // step.
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifespan; });
    if (!emitting_) return;

    // Where the variance is all there is, half the particles get no life and the rest a short one.
    const double meanLife = std::max(settings.lifespan.value, settings.lifespan.variance / 4);
    // Keeps a mean life of zero out of the division below. A lifespan of 0 ± 2 gives 0.5 and does
    // emit.
    if (!(meanLife > 0)) return;
    const double birthsPerSecond = settings.maxParticles / meanLife;
    // With 100 particles at most and a mean life of 2 s, 50 are born a second. A step of 0.05 s
    // from zero makes 2.5 due: two are born, aged 0.03 s and 0.01 s, and the 0.5 is carried into
    // the next step.
    for (birthsDue_ += birthsPerSecond * seconds; birthsDue_ >= 1; --birthsDue_) {
        // A birth that finds the system full is still counted off, so none are saved up for a
        // burst later.
        if (numParticles() >= settings.maxParticles) continue;
        // Each is as old as if it had been born on time, so that they don't come in clumps.
        Particle particle = bear();
        move(particle, (birthsDue_ - 1) / birthsPerSecond);
        // Also drops a lifespan that was drawn as zero or less. The divisions by lifespan in
        // `move` and `paint` rely on this.
        if (particle.age < particle.lifespan) particles_.push_back(particle);
    }
}

double ParticleSystem::pick(ParticleSettings::Spread spread) {
    return spread.value + spread.variance * (2 * random_.nextDouble() - 1);
}

ParticleSystem::Particle ParticleSystem::bear() {
    // Braces evaluate from left to right, so the order of the fields is the order of the random
    // draws; moving one changes what a given seed produces.
    Particle particle{.lifespan = pick(settings.lifespan),
                      .origin = settings.emitter,
                      .position = {pick({settings.emitter.x, settings.emitterVariance.x}),
                                   pick({settings.emitter.y, settings.emitterVariance.y})},
                      .radialAcceleration = pick(settings.radialAcceleration),
                      .tangentialAcceleration = pick(settings.tangentialAcceleration),
                      .angle = pick(settings.emitAngle),
                      .turnRate = pick(settings.rotatePerSecond),
                      .startRadius = pick(settings.maxRadius),
                      .startSize = pick(settings.startSize),
                      .endSize = pick(settings.endSize)};
    // In gravity mode the angle only sets the direction of launch; in radial mode it is where the
    // orbit begins, and the velocity goes unused.
    particle.velocity = direction(particle.angle) * pick(settings.speed);
    for (size_t i = 0; i < particle.startColor.size(); ++i) {
        particle.startColor[i] = pick({settings.startColor[i], settings.startColorVariance[i]});
        particle.endColor[i] = pick({settings.endColor[i], settings.endColorVariance[i]});
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (settings.radial) {
        particle.angle += particle.turnRate * seconds;
        // From a start radius of 100 to a minimum of 20, a particle halfway through its life is at
        // 60. The position is built anew from the current emitter, so particles that are out
        // follow it.
        const double radius =
            std::lerp(particle.startRadius, settings.minRadius, particle.age / particle.lifespan);
        particle.position = settings.emitter + direction(particle.angle) * radius;
        return;
    }
    const Point offset = particle.position - particle.origin;
    // The lower bound avoids dividing by zero for a particle right on its origin, which then gets
    // no radial or tangential push.
    const Point outward = offset / std::max(offset.length(), 0.01);
    const Point acceleration = settings.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The new velocity, not the old one, moves the particle below.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

void ParticleSystem::paint(Painter& painter, const PaintState& state) const {
    const PaintState blended{state.matrix, state.alpha, settings.blendMode};
    for (const Particle& particle : particles_) {
        const double progress = particle.age / particle.lifespan;
        const auto channel = [&](int i) {
            // The variance can carry a channel past its range, as 0.9 ± 0.2 can reach 1.1;
            // unclamped, its byte would spill into the neighbouring channel when packed.
            return std::clamp(std::lerp(particle.startColor[i], particle.endColor[i], progress),
                              0.0, 1.0);
        };
        const auto byte = [&](int i) { return static_cast<std::uint32_t>(channel(i) * 255); };
        const double size =
            std::max(std::lerp(particle.startSize, particle.endSize, progress), 0.0);
        texture_.paint(painter,
                       {cornersOf(Rect{particle.position.x, particle.position.y}.grown(size / 2)),
                        cornersOf({0, 0, 1, 1}),
                        {byte(0) << 16 | byte(1) << 8 | byte(2), channel(3)}},
                       blended);
    }
}

}  // namespace voidhop::gpu
