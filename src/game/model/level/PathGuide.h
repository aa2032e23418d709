#pragma once

#include "game/signals/ValueObjects.h"

namespace voidhop {

/// The way that the ship will take from where it is to the orbit of its target.
PathGuideVO pathGuide(const BodyShip& ship, const Body& target);

}  // namespace voidhop
