#pragma once

#include "game/signals/LevelFields.h"

/// A level's border and settings, between its document, its `LevelVO` and the ship's class.
namespace voidhop {

/// Takes each value of the table that `values` holds and that is not null.
void readFields(const FieldTable<LevelVO>& fields, const Json& values, LevelVO& level);

/// The values of the table that differ from `defaults`.
Json writeFields(const FieldTable<LevelVO>& fields, const LevelVO& level, const Json& defaults);

/// Puts the level's engine, drag, fuel and oxygen in force.
void equipShip(const LevelVO& level);

}  // namespace voidhop
