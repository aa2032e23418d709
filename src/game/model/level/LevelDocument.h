#pragma once

#include <optional>
#include <string_view>

#include "platform/core/JsonFwd.h"

/// What makes a level document fit to be played, and which texts name a level.
namespace voidhop {

/// Checks the `data` object of a level document against the registered templates. Throws
/// `std::runtime_error` with the reason when it has the wrong shape, a number that is unusable,
/// or no ship.
void validateLevel(const Json& data);

/// The level that a file name or a key of the saved progress gives, in the game's own form: a
/// positive whole number with no sign and no leading zero, as in "12.json". None for any other.
std::optional<int> levelNumber(std::string_view text);

/// The `map_config` of a level's data, which may be stored as a JSON text. Throws likewise.
Json mapConfigOf(const Json& data);

}  // namespace voidhop
