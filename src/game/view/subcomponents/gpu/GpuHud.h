#pragma once

#include "game/signals/ValueObjects.h"
#include "game/view/subcomponents/gpu/GpuIndicator.h"
#include "game/view/subcomponents/scene/SupplyWarning.h"

namespace voidhop {

/// What the GPU scene shows fixed on the screen. The fade lies lowest, so that the gauges and the
/// buttons stay bright behind a window.
class GpuHud : public Container {
public:
    GpuHud();

    const std::shared_ptr<gpu::Image> pauseFade, homeIndicator;
    const std::shared_ptr<GpuIndicator> fuelIndicator, oxygenIndicator;
    const std::shared_ptr<gpu::Image> pauseButton, restoreButton;

    void resize(double width, double height);
    void updateHUD(const ShipHUDVO& hud);
    /// Blinks the gauges that are low; seconds of game time.
    void update(double seconds);

private:
    void placeButtons(double width);
    void adaptButtonsToLargeGui(double width);

    SupplyWarning fuelWarning_{SupplyWarning::MIN_FUEL_BLINK};
    SupplyWarning oxygenWarning_{SupplyWarning::MIN_OXYGEN_BLINK};
};

}  // namespace voidhop
