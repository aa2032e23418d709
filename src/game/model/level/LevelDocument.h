#pragma once

#include "platform/core/JsonFwd.h"

/// What makes a level document fit to be played.
namespace voidhop {

/// Checks the `data` object of a level document against the registered templates. Throws
/// `std::runtime_error` with the reason when it has the wrong shape, a number that is unusable,
/// or no ship.
void validateLevel(const Json& data);

/// The `map_config` of a level's data, which may be stored as a JSON text. Throws likewise.
Json mapConfigOf(const Json& data);

}  // namespace voidhop
