#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/JsonFwd.h"

/// A levels folder of the test's own, which the game reads in place of the installed one.
namespace voidhop {

/// The numbers of the levels in the checkout, in order.
std::vector<int> shippedLevels();

/// Fills it with a copy of the folder's levels, leaving those that the test has written.
void installLevels(const std::filesystem::path& folder);

/// Where the game looks for that level.
std::filesystem::path levelFile(int id);

/// Writes a level document around `mapConfig`.
void writeLevel(int id, const Json& mapConfig);

/// The `map_config` of a level with only the ship and home, won by holding home.
Json simpleLevel();

}  // namespace voidhop
