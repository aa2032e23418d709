#pragma once

#include <array>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/Texture.h"

namespace voidhop::gpu {

/// How particles are born and how they move. Angles are radians, 0 along +x and growing clockwise.
struct ParticleSettings {
    /// Each particle draws from `value` ± `variance`.
    struct Spread {
        double value = 0;
        double variance = 0;
    };
    using Channels = std::array<double, 4>;

    /// From a particle description; see assets/README.md.
    static ParticleSettings parse(const Json& description);

    bool radial = false;
    BlendMode blendMode = BlendMode::Add;
    int maxParticles = 0;
    Point emitter, emitterVariance, gravity;
    Spread lifespan, startSize, endSize, emitAngle;
    Spread speed, radialAcceleration, tangentialAcceleration;
    Spread maxRadius, rotatePerSecond;
    double minRadius = 0;
    Channels startColor{}, startColorVariance{}, endColor{}, endColorVariance{};
};

/// Particles in the object's own coordinates, drawn in one batch. They move while the system is on
/// the scene's clock (`Scene::animate`) and take no touches.
class ParticleSystem : public DisplayObject {
public:
    /// `description` names a particle description of the asset library.
    ParticleSystem(std::string_view description, Texture texture);
    ParticleSystem(const ParticleSettings& settings, Texture texture);

    ParticleSettings settings;

    void start() { emitting_ = true; }
    /// Particles that are out live on.
    void stop() { emitting_ = false; }
    bool emitting() const { return emitting_; }
    int numParticles() const { return static_cast<int>(particles_.size()); }

    void advanceTime(double seconds);

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    struct Particle {
        double age = 0, lifespan = 0;
        Point origin, position, velocity;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        double angle = 0, turnRate = 0, startRadius = 0;
        double startSize = 0, endSize = 0;
        ParticleSettings::Channels startColor{}, endColor{};
    };

    double pick(ParticleSettings::Spread spread);
    Particle bear();
    void move(Particle& particle, double seconds) const;

    Texture texture_;
    std::vector<Particle> particles_;
    ParkMiller random_;
    double birthsDue_ = 0;
    bool emitting_ = false;
};

}  // namespace voidhop::gpu
