#pragma once

#include <string_view>

namespace voidhop {

/// Runs the real game in a window and prints the figures of "start", "busiest", "frames" (of a
/// level), "campaign" (on "desktop", "ipad1" or "kindle"), "drawCalls" (the campaign on the
/// desktop, every frame drawn) or "editor"; or, without a window, the "antiAliasing" of a profile.
void runProbe(std::string_view name, std::string_view argument);

}  // namespace voidhop
