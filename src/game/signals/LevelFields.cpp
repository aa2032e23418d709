#include "game/signals/LevelFields.h"

#include "platform/core/Fields.h"

namespace voidhop {

const FieldTable<LevelVO>& borderFields() {
    static const FieldTable<LevelVO> table{
        {"left", &LevelVO::borderLeft},
        {"top", &LevelVO::borderTop},
        {"width", &LevelVO::borderWidth},
        {"height", &LevelVO::borderHeight},
    };
    return table;
}

const FieldTable<LevelVO>& settingFields() {
    static const FieldTable<LevelVO> table{
        {"maxEngineVelocity", &LevelVO::maxEngineVelocity},
        {"engineAcceleration", &LevelVO::engineAcceleration},
        {"spaceDragDeceleration", &LevelVO::spaceDragDeceleration},
        {"fuelTotal", &LevelVO::fuelTotal},
        {"fuelInitPercent", &LevelVO::fuelInitPercent},
        {"fuelBurnRate", &LevelVO::fuelBurnRate},
        {"oxygenTotal", &LevelVO::oxygenTotal},
        {"silverTime", &LevelVO::silverTime},
        {"goldTime", &LevelVO::goldTime},
        {"silverCheckpoints", &LevelVO::silverCheckpoints},
        {"goldCheckpoints", &LevelVO::goldCheckpoints},
        {"backgroundSkin", &LevelVO::backgroundSkin},
        {"backgroundParallax", &LevelVO::backgroundParallax},
        {"junkParallax", &LevelVO::junkParallax},
        {"cameraX", &LevelVO::cameraX},
        {"cameraY", &LevelVO::cameraY},
        {"cameraZoom", &LevelVO::cameraZoom},
    };
    return table;
}

}  // namespace voidhop
