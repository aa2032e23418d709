#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Geometry.h"

/// The measures and sums behind the ship's jet and the speed meters, whichever scene draws them.
namespace voidhop {

class DisplayObject;

/// The sheet of the engine's flame.
struct JetSheet {
    static constexpr const char* IMAGE = "jet_atlas.png";
    static constexpr int FRAME_WIDTH = 52;
    static constexpr int FRAME_HEIGHT = 78;
    static constexpr int FPS = 15;
    /// Of a frame's top-left corner, from the ship's centre.
    static constexpr Point POSITION{-26, 30};

    template <class Atlas>
    static void addAnimationsTo(Atlas& atlas) {
        atlas.addAnimation("idle", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        atlas.addAnimation("boost", {10, 11, 12, 13});
        atlas.addAnimation("full", {14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    }

    /// Lets the flame flare up or die down. While the handle is kept, full thrust follows the
    /// flare.
    template <class Atlas>
    static Connection play(Atlas& atlas, bool firing) {
        atlas.playAnimation(firing ? "boost" : "idle");
        if (!firing) return {};
        return atlas.completed.addOnce([&atlas] { atlas.playAnimation("full"); });
    }
};

/// The lengths of a speed meter's bars, from 0 to 1. Orange shows where it is longer than green.
struct SpeedBars {
    double green = 0;
    double orange = 0;

    /// The first third is the engine's own range; only a slingshot fills the rest.
    static SpeedBars ofShip(double speed);
    static SpeedBars ofOrbit(double maxOrbitalSpeed);
};

/// Keeps the ship's meter upright and below it on screen, however far the ship is turned.
void alignSpeedMeter(DisplayObject& meter, double shipRotation);

}  // namespace voidhop
