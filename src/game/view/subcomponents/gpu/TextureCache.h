#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/core/StaticOnly.h"
#include "platform/gpu/Texture.h"

namespace voidhop {

/// Every texture of the GPU scene, and the bitmaps some are made from. Each is built once for a
/// visit to a level: restarts find them here.
class TextureCache : StaticOnly {
public:
    /// An image of the archives. The first request decides whether it has mipmaps. A missing image
    /// is logged and gives an empty texture, which draws nothing.
    static gpu::Texture getTexture(const std::string& name, bool mipmaps = true,
                                   double subscale = 1);

    /// What `build` made for the first request with that key. One key, one type.
    template <class Build>
    static const auto& get(const std::string& key, Build build) {
        auto entry = textureCache_.find(key);
        if (entry == textureCache_.end()) entry = textureCache_.emplace(key, build()).first;
        return std::any_cast<const decltype(build())&>(entry->second);
    }

    static void clearTextureCache() { textureCache_.clear(); }

private:
    static inline std::map<std::string, std::any> textureCache_;
};

}  // namespace voidhop
