#pragma once

#include "game/signals/ValueObjects.h"

/// The fields of a `LevelVO` by the keys they have in a level's `border` and `settings`.
namespace voidhop {

template <class Owner>
class FieldTable;

const FieldTable<LevelVO>& borderFields();
/// In the order of the editor's rows.
const FieldTable<LevelVO>& settingFields();

}  // namespace voidhop
