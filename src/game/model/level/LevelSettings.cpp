/*
 * Moves a level's settings between JSON, its `LevelVO` and the static limits that all ships share.
 * Reading and writing go through the same field tables, so a new row in a table is covered both
 * ways.
 */
#include "game/model/level/LevelSettings.h"

#include "game/model/bodies/BodyShip.h"
#include "platform/core/Fields.h"

namespace voidhop {

void readFields(const FieldTable<LevelVO>& fields, const Json& values, LevelVO& level) {
    for (const auto& field : fields) {
        const Json& value = member(values, field.name);
        // A field that is passed over keeps what `level` already held, so fill in the defaults
        // first.
        if (!value.is_null()) field.set(level, value);
    }
}

Json writeFields(const FieldTable<LevelVO>& fields, const LevelVO& level, const Json& defaults) {
    Json values = Json::object();
    for (const auto& field : fields) {
        Json value = field.get(level);
        // What is left out here comes back only if the reader starts from the same defaults.
        if (value != member(defaults, field.name)) values.emplace(field.name, std::move(value));
    }
    return values;
}

// Call it for each attempt: refuelling can raise `OXYGEN_TOTAL` during play, and this sets it
// back.
void equipShip(const LevelVO& level) {
    BodyShip::MAX_ENGINE_VELOCITY = level.maxEngineVelocity;
    BodyShip::ENGINE_ACCELERATION = level.engineAcceleration;
    BodyShip::SPACE_DRAG_DECELERATION = level.spaceDragDeceleration;
    BodyShip::FUEL_TOTAL = level.fuelTotal;
    BodyShip::FUEL_INIT_PERCENT = level.fuelInitPercent;
    BodyShip::FUEL_BURN_RATE = level.fuelBurnRate;
    BodyShip::OXYGEN_TOTAL = level.oxygenTotal;
}

}  // namespace voidhop
