#pragma once

#include "game/view/subcomponents/scene/BodySpriteBase.h"

namespace voidhop {

class GpuSpeedometer;
class OrbitRings;

/// A body in the GPU scene: its skin and, if it has gravity, its rings and its top-speed gauge.
/// There is only the play look, whatever `updatesEnabled` says.
class GpuBodySprite : public BodySpriteBase {
public:
    /// A new sprite of the kind for that behaviour word.
    static std::shared_ptr<GpuBodySprite> createBodySprite(std::string_view behaviour);

    void update(Body& body, bool updatesEnabled = true) override;
    void redrawSprite(const Body& body, bool updatesEnabled = true) override;
    double getAngle() const override { return 0; }
    void setSpeedVisible(bool shown, double zoomFactor = 0) override;

protected:
    enum class Gauge { MaxSpeed, None };

    explicit GpuBodySprite(Gauge gauge = Gauge::MaxSpeed) : gauge_(gauge) {}

    /// The picture for a skin name, centred on the origin.
    virtual Child makeSkin(const std::string& skinName);

private:
    const Gauge gauge_;
    std::shared_ptr<OrbitRings> rings_;
    std::shared_ptr<GpuSpeedometer> speedometer_;
};

/// Drifting decoration.
class GpuBodySpriteJunk : public GpuBodySprite {
public:
    GpuBodySpriteJunk() { touchable = false; }
};

}  // namespace voidhop
