#pragma once

#include "game/view/subcomponents/scene/BodySpriteBase.h"

namespace voidhop {

class Clip;
class OrbitDisc;
class Sprite;
struct SpeedBars;

/// A body on the display list: its skin and, if it has gravity, its rings and its speed indicator.
/// While the level is edited it also outlines what the player only senses. It takes the pointer as
/// one whole, unless a kind opens its parts; the target is then a child of it.
class BodySprite : public BodySpriteBase {
public:
    /// A new sprite of the kind for that behaviour word; null for a word that is none.
    static std::shared_ptr<BodySprite> createBodySprite(std::string_view behaviour);

    BodySprite() { mouseChildren = false; }

    void update(Body& body, bool updatesEnabled = true) override;
    /// Alone, without `update`, it gives a preview that stays where it is.
    void redrawSprite(const Body& body, bool updatesEnabled = true) override;
    double getAngle() const override;
    void setSpeedVisible(bool shown, double zoomFactor = 0) override;

protected:
    /// The line from the rim of the reach outward, with the body's top speed at its end.
    virtual void drawSpeedBar(double heading, double radius, double zoomFactor);

    /// Sets the bars of a clip "speedometer_text".
    static void showSpeed(const Clip& label, const SpeedBars& bars);

private:
    bool isOrbitable_ = false;
    std::shared_ptr<OrbitDisc> orbitDisc_;
    // Apart, so that the bar can move without the circle being drawn again.
    std::shared_ptr<Sprite> reachCircle_, speedBar_;
};

}  // namespace voidhop
