#pragma once

#include <array>
#include <optional>

#include "game/view/subcomponents/space/sprites/BodySprite.h"

/// The display list's sprites of the bodies that never carry the ship.
namespace voidhop {

class BodyDustField;

class BodySpriteJunk : public BodySprite {
public:
    BodySpriteJunk() { handCursor = true; }
};

/// A hole's glow spreads far, so only its rings take the pointer.
class BodySpriteHole : public BodySprite {
protected:
    BodySpriteHole();
};

class BodySpriteWhiteHole : public BodySpriteHole {};

class BodySpriteBlackHole : public BodySpriteHole {
protected:
    void drawSpeedBar(double, double, double) override {}
};

class BodySpriteWormHole : public BodySpriteHole {
protected:
    void drawSpeedBar(double, double, double) override {}
};

/// Has a marker under its skin, so that one without a skin can still be seen.
class BodySpriteHypernova : public BodySprite {
public:
    BodySpriteHypernova();
};

/// A head and a tail of the body's own measures, in place of a skin. Only the circle in which the
/// ship would crash takes the pointer.
class BodySpriteComet : public BodySprite {
public:
    BodySpriteComet();

    void redrawSprite(const Body& body, bool updatesEnabled = true) override;

private:
    Child head_, tail_;
    std::shared_ptr<Sprite> frame_;
};

/// Clouds in a picture of their own. Only the rectangle shown while editing takes the pointer.
class BodySpriteDustField : public BodySprite {
public:
    BodySpriteDustField();

    void redrawSprite(const Body& body, bool updatesEnabled = true) override;

private:
    void drawClouds(const BodyDustField& field);

    const std::shared_ptr<Sprite> frame_;
    /// The size and the contents that the clouds were drawn for.
    std::optional<std::array<double, 4>> drawnFor_;
};

}  // namespace voidhop
