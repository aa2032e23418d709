#pragma once

#include <filesystem>

namespace voidhop {

/// The root of the checkout.
std::filesystem::path sourceFolder();

/// An empty folder of this test's own, removed when it ends. The storage directory lies inside.
std::filesystem::path scratchFolder();

}  // namespace voidhop
