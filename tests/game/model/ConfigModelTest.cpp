/*
 * Checks the settings that ConfigModel derives from the device's operating system text and
 * language. Constructing the model writes them to static members of ConfigModel and Dict, which
 * the tests read after the object itself is gone. They therefore stay in force until the next
 * construction, and each test calls configureFor first.
 */
#include "game/model/ConfigModel.h"

#include <gmock/gmock.h>

#include "game/resources/Dict.h"
#include "harness/Core.h"
#include "harness/Log.h"
#include "platform/app/Device.h"

namespace voidhop {
namespace {

using namespace testing;
using Config = ConfigModel;

void configureFor(const std::string& os, const std::string& language) {
    AssetLibrary::install(builtInResources());
    initLogger();
    // The device must be described before the model is constructed, because the constructor is
    // what reads it.
    Device::current() = {.os = os, .resolutionX = 768, .resolutionY = 1024, .language = language};
    const ConfigModel config;
}

struct Profile {
    const char* os;
    Config::DeviceClass device;
    double stageWidth;
    double skinScale;
    int antiAliasing;
    bool particles;
    bool turningAsteroids;
    bool largeGui;
};

// Several texts name more than one device to pin down which name wins: "iPhone OS 6" beats the
// model after it, iPod beats iPhone, iPad2 beats iPod and Linux beats iPad1.
const Profile PROFILES[] = {
    {"Desktop", Config::DEVICE_DESKTOP, 1024, 1, 2, true, true, false},
    {"iPhone OS 6 iPhone4", Config::DEVICE_DESKTOP, 1024, 1, 2, true, true, false},
    {"iPhone OS 6 iPad3", Config::DEVICE_DESKTOP, 1024, 1, 2, true, true, false},
    {"OS iPhone", Config::DEVICE_IPHONE, 1024, 0.25, 0, false, true, false},
    {"iPhone OS 5 iPod4", Config::DEVICE_IPOD, 1024, 0.25, 0, false, true, true},
    {"iPhone OS 5 iPad1", Config::DEVICE_IPAD1, 1024, 0.5, 0, false, false, false},
    {"iPod iPad2", Config::DEVICE_IPAD2, 1024, 1, 2, true, true, false},
    {"iPad1 Linux", Config::DEVICE_KINDLE, 768, 0.5, 0, true, true, false},
};

using DeviceProfile = TestWithParam<Profile>;

TEST_P(DeviceProfile, FollowsTheOperatingSystemText) {
    const Profile& expected = GetParam();
    configureFor(expected.os, "en");

    EXPECT_EQ(Config::DEVICE, expected.device);
    EXPECT_EQ(Config::STAGE_WIDTH, expected.stageWidth);
    // The stage has sides of 1024 and 768 either way round, so a width of 1024 leaves a height of
    // 768 and the reverse.
    EXPECT_EQ(Config::STAGE_HEIGHT, 768 + 1024 - expected.stageWidth);
    EXPECT_EQ(Config::SUBSCALE_SKINS, expected.skinScale);
    EXPECT_EQ(Config::GPU_AA, expected.antiAliasing);
    EXPECT_EQ(Config::SHOW_PARTICLES, expected.particles);
    EXPECT_EQ(Config::LEVEL_SELECT_ROTATING_ASTERIODS, expected.turningAsteroids);
    EXPECT_EQ(Config::LARGE_GUI, expected.largeGui);
}

INSTANTIATE_TEST_SUITE_P(ConfigModel, DeviceProfile, ValuesIn(PROFILES));

TEST(ConfigModel, SpeaksTheDevicesLanguage) {
    configureFor("Desktop", "it");
    EXPECT_EQ(Dict::STR_SPLASH_TAP, "TOCCA PER GIOCARE");
    EXPECT_THAT(logText(), HasSubstr("Using detected language: it"));
}

TEST(ConfigModel, FallsBackToTheTablesEnglishWhereTheFontLacksTheLetters) {
    // Japanese is refused as a whole: the language becomes "en" and no detected language is
    // logged.
    configureFor("Desktop", "ja");
    EXPECT_EQ(Dict::lang, "en");
    EXPECT_EQ(Dict::STR_MAP_BLASTOFF, "BLAST OFF!");
    EXPECT_THAT(logText(), Not(HasSubstr("Using detected language")));
}

}  // namespace
}  // namespace voidhop
