#pragma once

#include "game/signals/ValueObjects.h"
#include "game/view/subcomponents/editor/PropertyBar.h"

/// What the editor's panels list of a body and of a level.
namespace voidhop {

/// The settings of a body's record that are a designer's to change, sorted by key.
std::vector<PropertyBar::Property> bodyRows(const Json& record);

std::vector<PropertyBar::Property> levelRows(const LevelVO& level);
/// From the contents of a panel filled with `levelRows`.
LevelVO levelFromRows(const Json& contents);

}  // namespace voidhop
