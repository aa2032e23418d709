#pragma once

#include <vector>

/// What the long-running tests share. They are short unless the environment asks for more.
namespace voidhop {

/// The whole number in that environment variable, if it is set.
int dial(const char* variable, int usual);

/// The level that `writeArena` replaces; it has no lesson.
inline constexpr int ARENA = 7;

/// One of every body on a single screen and little to live on, so that any flight soon ends.
void writeArena();

/// Opens every level on the map.
void storeOpenCampaign();

}  // namespace voidhop
