#pragma once

#include "game/view/subcomponents/scene/SpaceAtlasAnim.h"
#include "support/ferrolis/display/atlasanim/director/ExternalAtlasDirector.h"

namespace voidhop {

/// The one director of the display list's sheet animations, which it steps by time, not by frames.
class SpaceAnimDirector : public ExternalAtlasDirector {
public:
    void updateTime(double seconds) {
        if (!isRunning_) return;
        forEachAnim([seconds](IAtlasAnim& anim) {
            if (auto* timed = dynamic_cast<SpaceAtlasAnim*>(&anim)) timed->updateTime(seconds);
        });
    }
};

}  // namespace voidhop
