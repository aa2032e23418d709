#pragma once

#include <vector>

#include "platform/app/Tween.h"
#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace voidhop {

/// Round particles for the display list. They are born in bursts, stay where they were born, and
/// grow, change colour and fade on the `Clock`. Newer ones lie on top; none takes the pointer.
class SpriteEmitter : public DisplayObject {
public:
    /// Each particle draws a value from `least` up to `least` + `spread`.
    struct Range {
        double least = 0;
        double spread = 0;
    };
    struct ScaleKey {
        double seconds;
        double scale;
    };

    struct Settings {
        double radius = 1;
        double burstsPerSecond = 1;
        int particlesPerBurst = 1;
        Range lifeSeconds{1};

        Range startScale{1};
        /// The scale goes on through these, in the order of their times, and keeps the last.
        std::vector<ScaleKey> scaleKeys;

        /// What a tint covers, as far as its alpha goes.
        std::uint32_t ownColor = 0xFFFFFF;
        /// A particle starts fully tinted, with each channel somewhere between these two colours'.
        std::uint32_t darkestStartTint = 0xFFFFFF;
        std::uint32_t lightestStartTint = 0xFFFFFF;
        Color endTint{0xFFFFFF};

        Range startAlpha{1};
        Ease fadeOut = ease::linear;
    };

    explicit SpriteEmitter(Settings settings);

    /// Where particles are born, in the object's own coordinates.
    Point source;

    /// The first burst comes at once.
    void start();
    /// Particles that are out live on.
    void stop() { nextBurstMs_.reset(); }
    bool emitting() const { return nextBurstMs_.has_value(); }

    void removeParticles() { particles_.clear(); }
    int numParticles() const { return static_cast<int>(particles_.size()); }

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    struct Particle {
        Point position;
        double birthMs;
        double lifeSeconds;
        double startScale;
        std::uint32_t startColor;
        double startAlpha;

        double ageSeconds() const;
    };

    void tick();
    void burst();
    double scaleOf(const Particle& particle) const;

    const Settings settings_;
    std::vector<Particle> particles_;
    std::optional<double> nextBurstMs_;
    Connection ticks_;
};

}  // namespace voidhop
