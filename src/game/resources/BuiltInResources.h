#pragma once

#include "platform/library/AssetLibrary.h"

namespace voidhop {

/// The asset library and the two archives, as the build embedded them; for
/// `AssetLibrary::install`. Defined in the generated library `resources`.
std::span<const Resource> builtInResources();

}  // namespace voidhop
