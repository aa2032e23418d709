#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace voidhop {

/// What the machine reports about itself. A test changes `current()` before it boots the game.
struct Device {
    std::string os;
    /// Held upright, as a tablet reports it.
    double resolutionX = 0;
    double resolutionY = 0;
    /// A short code such as "en".
    std::string language;
    bool supportsGestures = false;
    std::map<std::string, std::string> launchParameters;

    static Device& current();

    /// Keeps the screen from dimming or locking.
    static void keepAwake();
    /// Shows an http or https address in the system's browser.
    static void openUrl(const std::string& url);
    static std::size_t bytesInUse();
    /// Lets what one frame frees serve the next. Without a GPU the graphics driver takes and frees
    /// megabytes in every frame, and fetching them from the system costs more than the drawing.
    static void keepFreedMemory();
    /// Hands freed memory back to the system.
    static void releaseMemory();
};

}  // namespace voidhop
