/*
 * Loads scene images as textures and keeps them in the shared map.
 */
#include "game/view/subcomponents/gpu/TextureCache.h"

#include "game/view/subcomponents/scene/SceneImages.h"
#include "platform/core/Numbers.h"

namespace voidhop {

gpu::Texture TextureCache::getTexture(const std::string& name, bool mipmaps, double subscale) {
    const bool fullSize = subscale == 1;
    // Each scale has its own entry, such as name_0.5, while the mipmap flag is not part of the
    // key.
    return get("image " + (fullSize ? name : name + "_" + numberText(subscale)), [&] {
        const auto image = sceneImage(name);
        return gpu::Texture(fullSize ? *image : *Assets::getSubscaled(*image, subscale), mipmaps);
    });
}

}  // namespace voidhop
