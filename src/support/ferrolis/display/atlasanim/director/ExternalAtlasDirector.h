#pragma once

#include "support/ferrolis/display/atlasanim/director/AbstractAtlasDirector.h"

namespace voidhop {

/// A director without a clock: its owner ticks it.
class ExternalAtlasDirector : public AbstractAtlasDirector {
public:
    /// While it runs, moves each playing animation on by one frame.
    void update() { updateAnims(); }
};

}  // namespace voidhop
