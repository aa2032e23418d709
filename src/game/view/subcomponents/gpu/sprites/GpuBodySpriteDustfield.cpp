/*
 * Gives a dust field its clouds in one of two ways. A moving field turns them into a tiled skin of
 * its own. A still one keeps only the bitmap, which makes it bakeable, and makeDustLayer later
 * draws all such bitmaps into one picture. The still fields must therefore be redrawn before the
 * layer is first asked for.
 */
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteDustfield.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/BodyKinds.h"
#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"
#include "game/view/subcomponents/gpu/TextureCache.h"

namespace voidhop {
namespace {

constexpr int FIELD_TILE_SIZE = 4;
constexpr int LAYER_TILE_SIZE = 32;
/// A huge picture gets larger tiles rather than a million of them.
constexpr int MAX_TILES_A_SIDE = 128;

struct DustTexture {
    explicit DustTexture(const DustPicture& picture)
        : texture(*picture.bitmap), area(picture.area) {}

    std::shared_ptr<GpuSubdividedImage> makeImage(int tileSize) const {
        const int side = toInt(std::max(texture.width(), texture.height()));
        // The longer side sets the tile size: 1024 pixels give 1024 / 128 = 8 instead of 4.
        const auto image = std::make_shared<GpuSubdividedImage>(
            texture, std::max(tileSize, side / MAX_TILES_A_SIDE));
        // The bitmap may be coarser than the level; this stretches it back to its area.
        image->cover(area);
        image->touchable = false;
        return image;
    }

    gpu::Texture texture;
    Rect area;
};

}  // namespace

void GpuBodySpriteDustfield::redrawSprite(const Body& body, bool updatesEnabled) {
    GpuBodySprite::redrawSprite(body, updatesEnabled);
    // Cleared first, so that a field that returns early below does not count as bakeable.
    dustBitmap_.reset();
    if (skinBitmap_) return;

    const auto& field = dynamic_cast<const BodyDustField&>(body);
    // Size and place make the seed, so the same field finds its clouds again after a restart: 200
    // by 100 at (3, 4) gives 230104.
    const double seed = field.width * 1000 + field.height + x * 10000 + y;
    const std::string key = "dustfield_" + numberText(seed);
    const auto scatter = [&] { return scatterClouds(field, seed, ConfigModel::SUBSCALE_DUST); };

    if (field.path_speed == 0 && field.rotationSpeed == 0) {
        dustBitmap_ = TextureCache::get(key, scatter);
    } else {
        // The suffix keeps the types apart: the plain key holds a DustPicture, this one a
        // DustTexture, and a cast to the wrong one throws.
        const auto& dust =
            TextureCache::get(key + "_moving", [&] { return DustTexture(scatter()); });
        setSkin("", dust.makeImage(FIELD_TILE_SIZE));
    }
}

Container::Child GpuBodySpriteDustfield::makeDustLayer(const Container& bodyLayer,
                                                       const Rect& border) {
    const auto bake = [&] { return DustTexture(bakeDustFields(bodyLayer, border)); };
    // The key is the same for every layer and border, so the first bake is returned until the
    // cache is cleared.
    return TextureCache::get("dustfields", bake).makeImage(LAYER_TILE_SIZE);
}

DustPicture GpuBodySpriteDustfield::bakeDustFields(const Container& bodyLayer, const Rect& border) {
    const DustPicture level = DustPicture::blank(border, ConfigModel::SUBSCALE_DUST);
    for (const auto& child : bodyLayer.children()) {
        const auto* field = dynamic_cast<const GpuBodySpriteDustfield*>(child.get());
        if (!field || !field->bakeable()) continue;

        const DustPicture& clouds = *field->dustBitmap_;
        // From bitmap pixels to the field's units, through the sprite's own matrix into the body
        // layer, then relative to the border's corner and down to the level's resolution. The
        // order matters, since each step works in the units left by the one before.
        level.bitmap->draw(*clouds.bitmap, Matrix()
                                               .scaled(1 / clouds.resolution)
                                               .translated(clouds.area.x, clouds.area.y)
                                               .then(field->matrix())
                                               .translated(-border.x, -border.y)
                                               .scaled(level.resolution));
    }
    return level;
}

}  // namespace voidhop
