/*
 * Drives two clips of the display. A gauge takes its amount, bar and text in one call, while its
 * warning colour changes only in the timed update. The zoom bar maps zoom to a dragger height and
 * label, and a pointer height back to zoom.
 */
#include "game/view/subcomponents/space/SpaceHud.h"

#include <algorithm>

#include "game/model/ConfigModel.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/scene/Camera.h"

namespace voidhop {
namespace {

constexpr double FULL_BAR_WIDTH = 128;
constexpr int NORMAL_FRAME = 1;
constexpr int WARNING_FRAME = 2;

constexpr double DRAGGER_TOP = 5;
constexpr double DRAGGER_BOTTOM = 166;
constexpr double MAX_MAGNIFICATION = 10;

}  // namespace

SupplyGauge::SupplyGauge(std::string_view libraryName, double warningLevel)
    : Clip(libraryName), warning_(warningLevel) {
    ignorePointer();
    textField("fuel_value").visible = ConfigModel::PLATFORM != "android";
}

void SupplyGauge::show(double amount, double share, const std::string& text) {
    // The warning judges the amount, not the share, so its level must be in the amount's unit.
    warning_.setAmount(amount);
    clip("maskbar").setWidth(share * FULL_BAR_WIDTH);
    textField("fuel_value").setText(text);
}

void SupplyGauge::update(double seconds) {
    warning_.update(seconds);
    gotoAndStop(warning_.red() ? WARNING_FRAME : NORMAL_FRAME);
}

ZoomBar::ZoomBar() : Clip("zoom_bar") {
    mouseEnabled = false;
    clip("dragger").ignorePointer();
}

void ZoomBar::showZoom(double zoom) {
    const double share = GeometryUtils::interpolate(Camera::MIN_ZOOM, Camera::MAX_ZOOM, zoom, 0, 1);
    // The label runs from 1 to 10 whatever the camera's real limits are: a share of 0.5 gives 5.5,
    // shown as 6x.
    const double magnification = roundHalfUp(std::lerp(1.0, MAX_MAGNIFICATION, share));
    textField("magnification").setText(numberText(magnification) + "x");
    clip("dragger").y = std::lerp(DRAGGER_BOTTOM, DRAGGER_TOP, share);
}

double ZoomBar::zoomAt(double pointerY) const {
    // Half the dragger's height is taken off so that its middle meets the pointer; beyond the ends
    // of the track it stays at the limit.
    const double top =
        std::clamp(pointerY - clip("dragger").height() / 2, DRAGGER_TOP, DRAGGER_BOTTOM);
    // Reverses the mapping in showZoom: a top of 85.5, midway along the track, gives the zoom
    // midway between the limits.
    return GeometryUtils::interpolate(DRAGGER_BOTTOM, DRAGGER_TOP, top, Camera::MIN_ZOOM,
                                      Camera::MAX_ZOOM);
}

}  // namespace voidhop
