#pragma once

#include "platform/display/Sprite.h"

namespace voidhop {

struct PathGuideVO;

/// The course from the ship to its target, as one broad stroke.
class SpaceGuide : public Sprite {
public:
    SpaceGuide() { ignorePointer(); }

    void draw(const PathGuideVO& path);
};

}  // namespace voidhop
