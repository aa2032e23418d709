#pragma once

#include <filesystem>

namespace voidhop {

/// The root of the checkout.
std::filesystem::path sourceFolder();

/// An empty folder of this test's own, removed when it ends. The storage directory lies inside.
std::filesystem::path scratchFolder();

/// While it lives, the process runs the real platform with no display, no sound card and nobody's
/// saved progress.
struct Sandbox {
    Sandbox();
    ~Sandbox();
};

}  // namespace voidhop
