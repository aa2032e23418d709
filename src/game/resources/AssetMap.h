#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/JsonFwd.h"

namespace voidhop {

class BitmapData;

/// The decoded items of the built-in archives, by name: documents and images.
using AssetItem = std::variant<std::shared_ptr<const Json>, std::shared_ptr<BitmapData>>;
using AssetMap = std::map<std::string, AssetItem, std::less<>>;

}  // namespace voidhop
