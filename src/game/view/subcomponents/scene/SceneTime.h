#pragma once

namespace voidhop {

/// The real time by which animations and the countdown move, while the world runs in game time.
struct SceneTime {
    /// Seconds that the current frame lasts. The scene's mediator sets it.
    static inline double timeElapsed = 0;
};

}  // namespace voidhop
