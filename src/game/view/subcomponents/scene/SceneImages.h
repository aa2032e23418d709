#pragma once

#include "game/resources/Assets.h"
#include "platform/display/BitmapData.h"
#include "support/logging/Logger.h"

namespace voidhop {

/// An image of the archives. A level may name any skin, so one that is missing is only logged, and
/// stood in for by an image without pixels.
inline std::shared_ptr<BitmapData> sceneImage(const std::string& name) {
    if (auto image = Assets::getBitmapData(name)) return image;
    Logger::warn("Missing image " + name);
    return std::make_shared<BitmapData>(0, 0);
}

}  // namespace voidhop
