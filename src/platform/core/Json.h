#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/JsonFwd.h"

/// The one way to read a value as another type. None of these throws, whatever the value holds.
namespace voidhop {

/// A text as it is, a number in its shortest form, a list joined by commas, and so on.
std::string toText(const Json& value);

/// A text by `parseNumber`, a boolean as 0 or 1, null as 0; NaN for a list or an object.
double toNumber(const Json& value);

/// False for null, false, 0, NaN and the empty text.
bool toBool(const Json& value);

/// The member of that name; null when there is none or `object` is no object.
const Json& member(const Json& object, std::string_view key);

/// Throws `std::runtime_error` with the reason. Nesting deep enough to overflow the stack of a
/// later copy is refused too, and so is a NUL byte anywhere, which JSON never holds.
Json parseJson(std::string_view text);

/// As above; sets `repeatedKeys` when an object names a key twice, of which only the last value
/// is kept.
Json parseJson(std::string_view text, bool& repeatedKeys);

}  // namespace voidhop
