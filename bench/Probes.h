#pragma once

#include <string_view>

namespace voidhop {

/// Runs the real game in a window and prints the figures of "start", "busiest", "frames" (of a
/// level), "campaign" (on "desktop", "ipad1" or "kindle") or "editor".
void runProbe(std::string_view name, std::string_view argument);

}  // namespace voidhop
