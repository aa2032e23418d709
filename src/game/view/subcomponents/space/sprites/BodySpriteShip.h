#pragma once

#include "game/view/subcomponents/scene/EngineSound.h"
#include "game/view/subcomponents/space/sprites/BodySprite.h"

namespace voidhop {

class ParticleEngine;
class SpaceAtlasAnim;

/// The ship on the display list, with its jet, the sound of its engine and its speed meter.
class BodySpriteShip : public BodySprite {
public:
    BodySpriteShip();

    void update(Body& body, bool updatesEnabled = true) override;
    void updateSpeedIndicatorZoom(double zoomFactor) override;
    void cutEngine() override { setJetsActive(false); }
    void disableSpeedMeter(bool disable = true) override;

    /// Keeps the meter upright below a ship that is turned that far on screen.
    void alignSpeedMeter(double totalRotation);
    /// Puts the exhaust behind the ship, running while the jets fire.
    void updateEmitter(ParticleEngine& engine) const;

private:
    void setJetsActive(bool active);

    std::shared_ptr<SpaceAtlasAnim> jetAnim_;
    std::shared_ptr<Clip> speedMeter_;
    bool jetsActive_ = false;
    Connection afterBoost_;
    EngineSound engineSound_;
};

}  // namespace voidhop
