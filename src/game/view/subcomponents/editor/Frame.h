#pragma once

#include "game/view/subcomponents/space/sprites/BodySprite.h"

namespace voidhop {

/// The outline of a screen, for judging how much of a level the player sees at once.
class Frame : public BodySprite {
public:
    Frame(double centerX, double centerY, double width, double height);
};

}  // namespace voidhop
