#pragma once

#include "platform/display/Clip.h"

namespace voidhop {

/// The rings of a body's gravity reach and low orbit. It takes the pointer inside the reach only,
/// not in the corners of the rings' pictures.
class OrbitDisc : public Sprite {
public:
    OrbitDisc() : orbitMC_(add<Clip>("orbita")) { mouseChildren = false; }

    /// `outlined` adds the exact circles, for the editor.
    void draw(double gravityReach, double lowOrbit, bool outlined);

    DisplayObject* hitTest(Point point, bool /*forTouch*/ = false) override {
        return point.length() < gravityReach_ ? this : nullptr;
    }

private:
    const std::shared_ptr<Clip> orbitMC_;
    double gravityReach_ = 0;
};

}  // namespace voidhop
