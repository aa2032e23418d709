#pragma once

#include "game/signals/ValueObjects.h"

namespace voidhop {

/// Draws into `guide` the way that the ship will take from where it is to the orbit of its target.
/// What a kind of guide has no use for keeps the value it had.
void fillPathGuide(PathGuideVO& guide, const BodyShip& ship, const Body& target);

}  // namespace voidhop
