#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

/// What surrounds the bodies of the display-list scene: the sky, the border and the dark beyond it.
namespace voidhop {

class Camera;

/// Fills the screen, and drifts a little against the camera.
class SpaceBackground : public Bitmap {
public:
    static constexpr double BACKGROUND_PARALLAX_MAX_OFFSET_PIXELS = 100;

    /// How far it drifts, from 0 to 1. Takes effect with the next `resize`.
    double parallax = 0;

    void resize(Point screenSize);
    void follow(const Camera& camera);
};

/// The striped strips around the level, and the lines that run on from its corners.
class SpaceBorder : public Sprite {
public:
    SpaceBorder();

    void setBorder(const Rect& border);
    /// Keeps the lines a screen pixel wide; thinner ones would flicker.
    void setZoom(double zoom);

private:
    void drawCornerLines();

    Point size_;
    double lineWidth_ = 1;
};

/// Darkens the screen outside the border.
class SpaceFade : public Sprite {
public:
    SpaceFade() { ignorePointer(); }

    void follow(const Camera& camera);
};

}  // namespace voidhop
