#pragma once

namespace voidhop {

class Body;

/// The picture of one body, in either scene. `updatesEnabled` is false while the level is edited.
class IBodySprite {
public:
    virtual ~IBodySprite() = default;

    /// Follows the body, and redraws if the body is dirty.
    virtual void update(Body& body, bool updatesEnabled = true) = 0;
    /// The angle shown, in degrees, for the editor.
    virtual double getAngle() const = 0;
    /// Shows the speed indicator on the side that faces the middle of the screen, or hides it.
    virtual void setSpeedVisible(bool shown, double zoomFactor = 0) = 0;
    /// With 1 / zoom, keeps the indicator the same size on screen.
    virtual void updateSpeedIndicatorZoom(double zoomFactor) = 0;
    /// Rebuilds what depends on the body's settings.
    virtual void redrawSprite(const Body& body, bool updatesEnabled = true) = 0;
};

}  // namespace voidhop
