#pragma once

#include "game/signals/ValueObjects.h"

/// The fields of a `LevelVO` by the keys they have in a level's `border` and `settings`.
namespace voidhop {

template <class Owner>
class FieldTable;

const FieldTable<LevelVO>& borderFields();
/// In the order of the editor's rows.
const FieldTable<LevelVO>& settingFields();

/// How far from 0 a level's or a body's field of that name may be, in a file or in the editor.
double largestValueOf(std::string_view name);

}  // namespace voidhop
