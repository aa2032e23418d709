/*
 * Builds a gauge from a frame, a bar, an icon with two looks and, if bitmap fonts are on, a label.
 * update changes the bar and the label but leaves the icon alone, whose colour the owner sets
 * through setCurrentFrame. A new gauge looks full and has no text until its first update.
 */
#include "game/view/subcomponents/gpu/GpuIndicator.h"

#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/gpu/Strips.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "platform/gpu/Scene.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {
namespace {

constexpr const char* FONT_FAMILY = "PFBaselinePro-Medium";
// Where the bar's image is cropped.
constexpr double EMPTY_BAR_LENGTH = 18;
constexpr double FULL_BAR_LENGTH = 146;
constexpr Point ICON_POSITION{21, 16};
constexpr Rect LABEL_BOX{53, 13, 79, 43};

// Names of the pictures for one kind of gauge; `icon` and `redIcon` become the two frames of its
// clip.
struct GaugeImages {
    const char *frame, *bar, *icon, *redIcon;
};

constexpr GaugeImages FUEL_IMAGES{"hud_fuel.png", "hud_fuel_inner.png", "hud_fuel_icon.png",
                                  "hud_fuel_icon_red.png"};
constexpr GaugeImages OXYGEN_IMAGES{"hud_oxygen.png", "hud_oxygen_inner.png", "hud_oxygen_icon.png",
                                    "hud_oxygen_icon_red.png"};

void registerFont(gpu::Scene& scene) {
    // The font belongs to the scene, so the second gauge finds what the first one registered,
    // while a scene without it gets it again.
    if (scene.font(FONT_FAMILY)) return;
    const gpu::Texture sheet(*AssetLibrary::image("gauge_font"));
    scene.registerFont({sheet, asText(AssetLibrary::file("images/gauge_font.xml").value())});
}

}  // namespace

GpuIndicator::GpuIndicator(Kind kind) {
    touchable = false;
    const GaugeImages& images = kind == KIND_FUEL ? FUEL_IMAGES : OXYGEN_IMAGES;
    add<gpu::Image>(TextureCache::getTexture(images.frame));
    bar_ = add<gpu::Image>(TextureCache::getTexture(images.bar, false));
    // The order must match the Frame enum, whose NORMAL is 0 and RED is 1, because setCurrentFrame
    // passes that number straight on. The clip is not played; its frame is set from outside.
    icon_ = add<gpu::FrameClip>(std::vector{TextureCache::getTexture(images.icon),
                                            TextureCache::getTexture(images.redIcon)},
                                /*fps=*/1);
    icon_->setPosition(ICON_POSITION);

    if (ConfigModel::SHOW_BITMAP_FONTS) {
        registerFont(*gpu::Scene::current());
        label_ = add<gpu::BitmapText>(LABEL_BOX.width, LABEL_BOX.height, FONT_FAMILY);
        label_->setPosition(LABEL_BOX.topLeft());
        label_->align = Align::Right;
    }
    update(1, "");
}

void GpuIndicator::update(double fraction, const std::string& text) {
    // An empty gauge still shows 18 of the bar, half is 82 and full is 146. The fraction should
    // lie from 0 to 1, as lerp goes on beyond its ends.
    setStripLength(*bar_, std::lerp(EMPTY_BAR_LENGTH, FULL_BAR_LENGTH, fraction));
    if (label_) label_->text = text;
}

}  // namespace voidhop
