#pragma once

#include <string_view>

namespace voidhop {

/// Runs the real game in a window and prints the figures of "start", "frames", "campaign" or
/// "editor".
void runProbe(std::string_view name);

}  // namespace voidhop
