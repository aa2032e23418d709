/*
 * Fits the static configuration to the device when the model is constructed. The operating system
 * text gives a device class, the class decides which quality switches are lowered from their
 * defaults, and the language is chosen last. Since views read the statics directly, the model must
 * be constructed before they do.
 */
#include "game/model/ConfigModel.h"

#include <algorithm>

#include "game/resources/Dict.h"
#include "platform/app/Device.h"
#include "platform/core/Json.h"
#include "support/ferrolis/utils/ObjectUtils.h"
#include "support/logging/Logger.h"

namespace voidhop {

namespace {

using Config = ConfigModel;

// The tests run in order and the first match decides. Whatever matches none of them counts as a
// desktop and so keeps full quality.
Config::DeviceClass classify(const std::string& os) {
    // A marker that is absent is found at npos, which is greater than 2, so the position test for
    // the iPhone needs this check as well.
    const auto names = [&](const char* marker) { return os.find(marker) != std::string::npos; };
    if (names("Linux")) return Config::DEVICE_KINDLE;
    if (names("iPad2")) return Config::DEVICE_IPAD2;
    if (names("iPad1")) return Config::DEVICE_IPAD1;
    // At the very start the word names the operating system, which the tablets run too.
    if (names("iPhone") && os.find("iPhone") > 2) return Config::DEVICE_IPHONE;
    if (names("iPod")) return Config::DEVICE_IPOD;
    return Config::DEVICE_DESKTOP;
}

// The cuts build on each other. Desktop and iPad2 keep the defaults, the Kindle takes only the
// first group, and the iPad1, iPod and iPhone take the second as well. Values are only ever
// lowered here, never restored.
void lowerQualityFor(Config::DeviceClass device) {
    if (device == Config::DEVICE_DESKTOP || device == Config::DEVICE_IPAD2) return;
    Config::SUBSCALE_SKINS = 0.5;
    Config::PATH_DOT_STEP = 40;
    Config::GPU_AA = 0;

    if (device == Config::DEVICE_KINDLE) return;
    Config::BACKGROUND = false;
    Config::SHOW_BITMAP_FONTS = false;
    Config::SHOW_ANIMATIONS = false;
    Config::SHOW_PARTICLES = false;
    Config::SUBSCALE_DUST = 0.05;
    Config::SUBSCALE_ORBITS = 0.9;
    Config::PATH_UPDATE_PERIOD = 0.15;

    if (device == Config::DEVICE_IPAD1) {
        Config::LEVEL_SELECT_ROTATING_ASTERIODS = false;
    } else {
        // The two handhelds replace the 0.5 set above with 0.25, and only the iPod gets the large
        // controls.
        Config::SUBSCALE_SKINS = 0.25;
        Config::LARGE_GUI = device == Config::DEVICE_IPOD;
    }
}

void chooseLanguage(const std::string& detected) {
    Logger::info("lang setup...");
    // A forced language wins over the device's and is not checked against the supported ones; a
    // detected one is, and English is the fallback.
    if (const std::string forced = Config::FORCED_LANGUAGE; !forced.empty()) {
        Logger::info("Using forced language: " + forced);
        Dict::setLang(forced);
        Logger::info("Test: " + Dict::STR_SPLASH_TAP);
    } else if (std::ranges::count(Dict::LANGS_SUPPORTED, detected) > 0) {
        Logger::info("Using detected language: " + detected);
        Dict::setLang(detected);
    } else {
        Dict::setLang(Dict::EN);
    }
    Logger::info("lang setup done...");
}

}  // namespace

ConfigModel::ConfigModel() {
    const Device& device = Device::current();
    DEVICE = classify(device.os);
    // The game is played sideways, and only the Kindle reports its screen that way.
    const bool reportsSideways = DEVICE == DEVICE_KINDLE;
    // A tablet that reports 768 by 1024 gets a stage 1024 wide and 768 high, while a Kindle that
    // reports 1024 by 600 keeps its numbers as they are.
    STAGE_WIDTH = reportsSideways ? device.resolutionX : device.resolutionY;
    STAGE_HEIGHT = reportsSideways ? device.resolutionY : device.resolutionX;
    lowerQualityFor(DEVICE);

    Logger::info("PLATFORM: " + std::string(PLATFORM) + " WIDTH: " + numberText(STAGE_WIDTH) +
                 " Capabs: " + numberText(STAGE_HEIGHT));
    Logger::info(device.os + " res X: " + numberText(device.resolutionX));
    chooseLanguage(device.language);
}

void ConfigModel::parseLaunchVars(const LaunchVars& vars) const {
    Logger::info("Parsing launchVars: " + ObjectUtils::inspect(Json(vars)));
}

bool ConfigModel::isTabletBuild() {
    // This goes by the name that the executable set, not by the detected DEVICE, so it can be
    // asked before the model exists.
    return PLATFORM == "ipad" || PLATFORM == "ipad2" || PLATFORM == "android";
}

}  // namespace voidhop
