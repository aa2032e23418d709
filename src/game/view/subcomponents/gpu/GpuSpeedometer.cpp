/*
 * Shows two coloured bars over a background, with a label that is a picture of translated text.
 * update stretches the bars and shows or hides the label. updateLang replaces the label and has to
 * be called again when the language changes.
 */
#include "game/view/subcomponents/gpu/GpuSpeedometer.h"

#include "game/resources/Dict.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "platform/display/TextField.h"

namespace voidhop {
namespace {

constexpr Point ORANGE_POSITION{18, 18.5};
constexpr Point GREEN_POSITION{18, 19};
constexpr double LABEL_TOP = 30;
constexpr int LABEL_WIDTH = 160;
constexpr int LABEL_HEIGHT = 20;

// Draws the text once with an ordinary text field into a bitmap, so that the GPU scene can show it
// as an image.
gpu::Texture renderLabel() {
    const TextFormat format{.font = "Font2", .size = 11, .color = 0xFFFFFF, .align = Align::Center};
    const auto field = std::make_shared<TextField>(format, LABEL_WIDTH, LABEL_HEIGHT);
    Dict::langTextField(*field, Dict::STR_GUI_MAXSPEED);
    BitmapData pixels(LABEL_WIDTH, LABEL_HEIGHT);
    pixels.draw(*field);
    return gpu::Texture(pixels);
}

}  // namespace

GpuSpeedometer::GpuSpeedometer() {
    // The dial is placed and turned about the middle of its background. updateLang reads this
    // pivot, so it must be set before that call.
    pivot =
        add<gpu::Image>(TextureCache::getTexture("speedometer_bgr.png"))->localBounds().center();
    orange_ = add<gpu::Image>(TextureCache::getTexture("speedometer_orange.png", false));
    orange_->setPosition(ORANGE_POSITION);
    green_ = add<gpu::Image>(TextureCache::getTexture("speedometer_green.png", false));
    green_->setPosition(GREEN_POSITION);
    updateLang();
}

void GpuSpeedometer::updateLang() {
    if (text_) text_->removeFromParent();
    // The language is part of the key, so a label cached for one is not shown for another.
    text_ = add<gpu::Image>(TextureCache::get("speedometer_label_" + Dict::lang, renderLabel));
    // Centres the label on the pivot: with that at 100, its 160 run from 20 to 180.
    text_->setPosition({pivot.x - LABEL_WIDTH / 2, LABEL_TOP});
}

void GpuSpeedometer::update(SpeedBars bars, bool labelVisible) {
    // Scaling sets the length as a share of the bar's picture: 0.5 shows it half as wide.
    green_->scaleX = bars.green;
    orange_->scaleX = bars.orange;
    text_->visible = labelVisible;
}

}  // namespace voidhop
