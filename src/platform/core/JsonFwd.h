#pragma once

#include <nlohmann/json_fwd.hpp>

namespace voidhop {

/// A document, or a value of any type. Headers include this file; sources, the heavy Json.h.
using Json = nlohmann::json;

}  // namespace voidhop
