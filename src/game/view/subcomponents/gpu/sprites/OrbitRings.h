#pragma once

#include "platform/display/Container.h"

namespace voidhop {

/// The rings of a body's gravity reach and low orbit, centred on the origin. They light up while
/// the body is held or orbited.
class OrbitRings : public Container {
public:
    OrbitRings(double gravityReach, double lowOrbit);

    bool active() const { return speedFocus_visible_->visible; }
    void setActive(bool active);

private:
    Child speedFocus_invisible_, speedFocus_visible_;
};

}  // namespace voidhop
