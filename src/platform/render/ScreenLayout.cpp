/*
 * Fits a stage of fixed height and variable width into a window, then derives the stage-to-pixel
 * matrix from that fit.
 */
#include "platform/render/ScreenLayout.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace voidhop {

ScreenLayout ScreenLayout::forWindow(int width, int height) {
    // A zero size would make the scale zero, and the width is divided by it below.
    ScreenLayout layout{std::max(width, 1), std::max(height, 1)};
    const double scale = std::min(layout.height / Stage::HEIGHT, layout.width / Stage::MIN_WIDTH);
    layout.stageSize = {std::min(std::round(layout.width / scale), Stage::MAX_WIDTH),
                        Stage::HEIGHT};
    const double areaWidth =
        layout.stageSize.x < Stage::MAX_WIDTH
            ? layout.width
            : std::min<double>(std::ceil(Stage::MAX_WIDTH * scale), layout.width);
    const double areaHeight = std::max(std::round(Stage::HEIGHT * scale), 1.0);
    // Flooring keeps the origin on whole pixels: 5 spare pixels leave 2 before the area and 3
    // after.
    layout.area = {std::floor((layout.width - areaWidth) / 2),
                   std::floor((layout.height - areaHeight) / 2), areaWidth, areaHeight};
    return layout;
}

// Each axis has its own scale, since rounding can make them differ slightly.
Matrix ScreenLayout::stageToPixels() const {
    return {area.width / stageSize.x, 0, 0, area.height / stageSize.y, area.x, area.y};
}

}  // namespace voidhop
