#pragma once

#include <string>
#include <string_view>

#include "game/signals/AppCommandSignals.h"

namespace voidhop {

/// The program's configuration, which views and services read without holding the model. Its one
/// construction fits the quality switches to the device and chooses the language.
class ConfigModel {
public:
    enum DeviceClass {
        DEVICE_DESKTOP,
        DEVICE_IPAD2,
        DEVICE_IPAD1,
        DEVICE_IPOD,
        DEVICE_IPHONE,
        DEVICE_KINDLE,
    };

    ConfigModel();

    /// Only logs them.
    void parseLaunchVars(const LaunchVars& vars) const;

    // Settings of the build; see cmake/GameSettings.cmake.
    static const char* const API_PATH;
    static const char* const API_KEY;
    static const char* const DEFAULT_ASSET_PATH;
    static const char* const ITUNES_LINK;
    static const char* const PELLICOR_LINK;
    /// Empty for the device's own.
    static const char* const FORCED_LANGUAGE;

    // Fixed by the executable before the game starts.
    static inline std::string_view PLATFORM = "ipad";
    /// The developer's keys and shortcuts.
    static inline bool ALLOW_EDITOR = false;

    /// Whether this build has the tablet map, and not the desktop one.
    static bool isTabletBuild();

    static inline DeviceClass DEVICE = DEVICE_DESKTOP;
    /// The screen at start-up; a resize does not change them.
    static inline double STAGE_WIDTH = NOT_A_NUMBER;
    static inline double STAGE_HEIGHT = NOT_A_NUMBER;

    // The quality profile.
    static inline bool BACKGROUND = true;
    static inline bool SHOW_PATH = true;
    static inline bool SHOW_BITMAP_FONTS = true;
    static inline bool SHOW_ORBITS = true;
    static inline bool SHOW_ANIMATIONS = true;
    static inline bool SHOW_BORDER = true;
    static inline bool SHOW_PARTICLES = true;
    static inline bool SHOW_INTRO = false;
    static inline bool LARGE_GUI = false;
    static inline bool LEVEL_SELECT_ROTATING_ASTERIODS = true;
    /// The scales at which textures are built.
    static inline double SUBSCALE_SKINS = 1;
    static inline double SUBSCALE_DUST = 0.1;
    static inline double SUBSCALE_ORBITS = 1;
    /// Seconds between two redraws of the path guide.
    static inline double PATH_UPDATE_PERIOD = 0.03;
    /// Level pixels between two of its marks.
    static inline double PATH_DOT_STEP = 25;
    static inline int GPU_AA = 2;

    // What mediators find out while the game runs.
    static inline bool ALLOWED_FULLSCREEN = false;
    static inline bool suspended = false;
    static inline bool musicEnabledBeforeSuspend = false;
};

}  // namespace voidhop
