/*
 * Alternates half-second spells while the amount is low, normal colour first, and beeps only on
 * entering a red one.
 */
#include "game/view/subcomponents/scene/SupplyWarning.h"

#include "game/resources/Assets.h"
#include "platform/core/Numbers.h"

namespace voidhop {

void SupplyWarning::update(double seconds) {
    blinkTimer_ = low_ ? blinkTimer_ + seconds : 0;
    const bool red = toInt(blinkTimer_ / BLINK_PERIOD) % 2 == 1;
    if (red && !red_) Assets::playSound("snd_low_fuel_oxygen");
    red_ = red;
}

}  // namespace voidhop
