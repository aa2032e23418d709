#pragma once

#include "platform/core/Fields.h"
#include "platform/display/DisplayObject.h"
#include "support/ferrolis/types/Size.h"

/// The properties of display objects, by name.
namespace voidhop {

/// Those of every display object, with those of a container, a bitmap or a text field if it is one.
///
/// Applied in the table's order, "width" and "height" follow whatever else changes the size, and
/// yield to "size", "position" and "positionAndSize", whose values are objects.
const FieldTable<DisplayObject>& fieldsOf(const DisplayObject& object);

/// Null when it has no such property.
Json propertyOf(const DisplayObject& object, std::string_view name);

/// A text field gets a new box; anything else is scaled.
void resize(DisplayObject& object, Size size);

}  // namespace voidhop
