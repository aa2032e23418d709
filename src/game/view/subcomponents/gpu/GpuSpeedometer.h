#pragma once

#include "game/view/subcomponents/scene/ShipParts.h"
#include "platform/gpu/Nodes.h"

namespace voidhop {

/// The speed gauge under the ship, and beside a held or orbited body. Centred on its place.
class GpuSpeedometer : public Container {
public:
    GpuSpeedometer();

    void updateLang();
    void update(SpeedBars bars, bool labelVisible = true);

private:
    std::shared_ptr<gpu::Image> orange_, green_, text_;
};

}  // namespace voidhop
