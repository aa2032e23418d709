#pragma once

#include "game/view/subcomponents/scene/SupplyWarning.h"
#include "platform/display/Clip.h"

/// The instruments of the display-list scene.
namespace voidhop {

/// A bar and a figure for fuel or oxygen, which blink when it runs low.
class SupplyGauge : public Clip {
public:
    SupplyGauge(std::string_view libraryName, double warningLevel);

    /// `share` fills the bar, from 0 to 1.
    void show(double amount, double share, const std::string& text);
    void update(double seconds);

private:
    SupplyWarning warning_;
};

/// A slider for the zoom, for those without a pinch. The top is the closest view.
class ZoomBar : public Clip {
public:
    ZoomBar();

    /// The part that takes the pointer.
    Clip& bar() const { return clip("bar"); }

    void showZoom(double zoom);
    /// The zoom that centres the dragger on that height in the clip.
    double zoomAt(double pointerY) const;
};

}  // namespace voidhop
