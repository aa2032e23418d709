/*
 * Lays out the gauges and buttons and keeps them up to date along two paths. updateHUD takes new
 * amounts, sets bars and texts and tells the warnings; update lets time pass in the warnings and
 * picks the icons' colour from them. Layout that depends on the width is done afresh in resize,
 * first for plain buttons and then adjusted for the large GUI.
 */
#include "game/view/subcomponents/gpu/GpuHud.h"

#include "game/model/ConfigModel.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/gpu/TextureCache.h"

namespace voidhop {
namespace {

/// Between the buttons, and from them and the gauges to the screen's edge.
constexpr double GAP = 10;
constexpr Point HOME_INDICATOR_TIP{25, 11};

void blink(GpuIndicator& gauge, SupplyWarning& warning, double seconds) {
    warning.update(seconds);
    gauge.setCurrentFrame(warning.red() ? GpuIndicator::RED : GpuIndicator::NORMAL);
}

}  // namespace

// Members are initialised in the order of their declaration in the header, and that is also the
// order in which they are added and drawn. Moving a declaration there changes what covers what.
GpuHud::GpuHud()
    : pauseFade(add<gpu::Image>(TextureCache::getTexture("fade.png"))),
      homeIndicator(add<gpu::Image>(TextureCache::getTexture("home_indicator.png"))),
      fuelIndicator(add<GpuIndicator>(GpuIndicator::KIND_FUEL)),
      oxygenIndicator(add<GpuIndicator>(GpuIndicator::KIND_OXYGEN)),
      pauseButton(add<gpu::Image>(TextureCache::getTexture("pause_normal.png"))),
      restoreButton(add<gpu::Image>(TextureCache::getTexture("restore_normal.png"))) {
    pauseFade->alpha = 0.5;
    pauseFade->visible = pauseFade->touchable = false;
    // Position, rotation and scale now refer to the tip, so the tip stays in place when the small
    // screen halves the picture.
    homeIndicator->pivot = HOME_INDICATOR_TIP;
    homeIndicator->visible = homeIndicator->touchable = false;

    const bool smallScreen = ConfigModel::STAGE_WIDTH == 480;
    fuelIndicator->setPosition({0, GAP});
    oxygenIndicator->setPosition({smallScreen ? 130.0 : 154.0, GAP});
    if (smallScreen) {
        fuelIndicator->setScale(0.5);
        oxygenIndicator->setScale(0.5);
        homeIndicator->setScale(0.5);
    }
}

void GpuHud::resize(double width, double height) {
    pauseFade->setSize(width, height);
    placeButtons(width);
    if (ConfigModel::LARGE_GUI) adaptButtonsToLargeGui(width);
}

void GpuHud::placeButtons(double width) {
    double right = width;
    for (const auto& button : {pauseButton, restoreButton}) {
        // An earlier resize may have doubled the button, and its width is read in the next line.
        button->setScale(1);
        // Works from right to left: at a width of 960, buttons 60 wide would stand at 890 and 820.
        button->setPosition({right - button->width() - GAP, GAP});
        right = button->x;
    }
}

void GpuHud::adaptButtonsToLargeGui(double width) {
    // Needs placeButtons to have run just before, as the other branch shifts what that placed.
    // There the pause button ends flush with the right edge, since the 10 undoes its gap, and 5
    // remain between the two.
    if (width == 960) {
        pauseButton->setScale(2);
        restoreButton->setScale(2);
        pauseButton->x = width - 170;
        restoreButton->x = width - 340;
    } else {
        pauseButton->setPosition({pauseButton->x + 10, 5});
        restoreButton->setPosition({restoreButton->x + 15, 5});
    }
}

void GpuHud::updateHUD(const ShipHUDVO& hud) {
    fuelWarning_.setAmount(hud.fuelPercent);
    oxygenWarning_.setAmount(hud.oxygenTimeLeft);
    // The percentage runs to 100 and the bar's fraction to 1: 42.7 gives 0.427 and the text 42.
    // Rounding down never shows more fuel than there is.
    fuelIndicator->update(hud.fuelPercent / 100, numberText(std::floor(hud.fuelPercent)));
    oxygenIndicator->update(hud.oxygenTimeLeft / hud.oxygenTimeTotal,
                            GeometryUtils::formatTime(hud.oxygenTimeLeft));
}

void GpuHud::update(double seconds) {
    blink(*fuelIndicator, fuelWarning_, seconds);
    blink(*oxygenIndicator, oxygenWarning_, seconds);
}

}  // namespace voidhop
