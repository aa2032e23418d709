#pragma once

#include "platform/core/EventDispatcher.h"

namespace voidhop {

/// An animation ran past one of its limits. Its position is the new one, its picture still the old.
struct AtlasAnimEvent : Event {
    static constexpr EventType<AtlasAnimEvent> ANIM_LAST_FRAME{"atlasAnimEvent:animLastFrame"};
    static constexpr EventType<AtlasAnimEvent> ANIM_FIRST_FRAME{"atlasAnimEvent:animFirstFrame"};

    using Event::Event;
};

}  // namespace voidhop
