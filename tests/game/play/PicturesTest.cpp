#include "PlayFixture.h"
#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/gpu/GpuAtlas.h"
#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"
#include "game/view/subcomponents/gpu/sprites/OrbitRings.h"
#include "game/view/subcomponents/scene/SceneTime.h"
#include "platform/gpu/ParticleSystem.h"

namespace voidhop {
namespace {

constexpr std::string_view ONE_OF_EACH = R"([
    {"template": "dustfield1", "object_id": "dust", "x": 1500, "y": 1500, "angle": 0.4,
     "width": 700, "additionalContent": 3},
    {"template": "dustfield1", "object_id": "drift", "x": 500, "y": 1600, "rotationSpeed": 0.2,
     "mainContent": 2},
    {"template": "asteroid01", "object_id": "rock", "x": 750, "y": 1000},
    {"template": "asteroid_fuel_big", "object_id": "fuel", "x": 1200, "y": 900},
    {"template": "asteroid_o2_medium", "object_id": "air", "x": 1700, "y": 1000},
    {"template": "blackhole1", "object_id": "hole", "x": 700, "y": 500},
    {"template": "whitehole1", "x": 1200, "y": 400},
    {"template": "wormhole1", "x": 1700, "y": 450, "exitAngle": 45},
    {"template": "hypernova1", "x": 2250, "y": 500, "countdown": 999},
    {"template": "comet1", "x": 2100, "y": 1500},
    {"template": "duck", "x": 1000, "y": 1300},
    {"template": "home1", "object_id": "home", "x": 2300, "y": 1050}])";
constexpr std::string_view OVERVIEW =
    R"({"cameraX": 1350, "cameraY": 1000, "cameraZoom": 0.42, "fuelBurnRate": 4})";

/// The mean brightness of a square of 21 pixels, from 0 to 255.
double brightnessAt(const BitmapData& picture, Point center) {
    double sum = 0;
    for (int dy = -10; dy <= 10; ++dy) {
        for (int dx = -10; dx <= 10; ++dx) {
            const std::uint32_t pixel = picture.pixel(toInt(center.x) + dx, toInt(center.y) + dy);
            sum += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
        }
    }
    return sum / (3 * 21 * 21);
}

struct Profile {
    const char* os;
    bool lowEnd;
};

using OnEachDevice = testing::TestWithParam<Profile>;

TEST_P(OnEachDevice, EveryBodyIsDrawnAndARestartBuildsNoTexture) {
    Device::current().os = GetParam().os;
    writeFixture(ONE_OF_EACH, OVERVIEW);
    PlayedGame game({.window = true});
    game.startLevel(LEVEL);
    flyInto(game, "rock");
    game.holdBody("fuel");
    game.wait(1);

    const auto picture = game.screenshot(std::string("play_") + GetParam().os);
    EXPECT_LE(game.application().drawCalls(), 100);
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("Missing image")));
    EXPECT_EQ(game.findAll<gpu::ParticleSystem>().empty(), GetParam().lowEnd);
    EXPECT_LT(brightnessAt(*picture, game.onScreen("hole")), 30);

    const char* const lightBodies[] = {"rock", "fuel", "air", "home", "ship", "drift"};
    for (const char* id : lightBodies) game.sprite(id).visible = false;
    const auto without = game.screenshot();
    for (const char* id : lightBodies) {
        const Point at = game.onScreen(id);
        EXPECT_GT(brightnessAt(*picture, at), brightnessAt(*without, at) + 10) << id;
    }

    game.letGo();
    const int texturesBuilt = gpu::Texture::builtCount();
    game.tap(*game.hud().restoreButton);
    EXPECT_EQ(gpu::Texture::builtCount(), texturesBuilt);
}

INSTANTIATE_TEST_SUITE_P(Profiles, OnEachDevice,
                         testing::Values(Profile{"Desktop", false}, Profile{"Linux", false},
                                         Profile{"iPad1", true}, Profile{"iPod", true}));

TEST(Pictures, TheLargeInterfaceFitsAPocketScreen) {
    Device::current() = {.os = "iPod", .resolutionX = 640, .resolutionY = 960, .language = "en"};
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    game.stage().setSize(960, 640);
    EXPECT_EQ(game.hud().pauseButton->x, 790);
    EXPECT_EQ(game.hud().restoreButton->x, 620);

    game.tap(*game.hud().pauseButton);
    game.tap(game.windows().pauseMenu.btnRestart());
    flyHome(game);
    const Rect window = game.windows().completeMenu.boundsInParent();
    EXPECT_GT(window.width, 900);
    EXPECT_EQ(window.united({0, 0, 960, 640}), (Rect{0, 0, 960, 640}));
}

TEST(Pictures, ParticlesStandStillWhileTheLevelIsPaused) {
    writeFixture(R"([{"template": "blackhole1", "x": 800, "y": 1200}])");
    PlayedGame game({.window = true});
    game.startLevel(LEVEL);
    game.wait(1);
    game.tap(*game.hud().pauseButton);
    const auto paused = game.screenshot();
    game.wait(1);
    EXPECT_TRUE(*game.screenshot()->pixels() == *paused->pixels());
    EXPECT_GT(game.find<gpu::ParticleSystem>().numParticles(), 0);
}

TEST(Pictures, StillDustIsBakedWhereItLiesAndIsTheSameOnEveryVisit) {
    ConfigModel::BACKGROUND = false;
    writeFixture(R"([{"template": "dustfield1", "object_id": "dust", "x": 900, "y": 1000,
                      "width": 600, "height": 60, "angle": 1.5708}])");
    PlayedGame game({.window = true});
    game.startLevel(LEVEL);
    const Point center = game.onScreen("dust");
    const auto first = game.screenshot();
    EXPECT_GT(brightnessAt(*first, center + Point{0, 230}), 10);
    EXPECT_EQ(brightnessAt(*first, center + Point{260, 0}), 0);

    game.pressKey(key::BACK);
    game.startLevel(LEVEL);
    EXPECT_EQ(brightnessAt(*game.screenshot(), center), brightnessAt(*first, center));
}

TEST(Pictures, SpaceBeyondTheBorderIsDarkenedByHalf) {
    writeFixture(NEAR_HOME, R"({"cameraY": 400})");
    PlayedGame game({.window = true});
    game.startLevel(LEVEL);
    const Point spot{100, 400};
    const double inside = brightnessAt(*game.screenshot(), spot);
    game.drag(spot, spot + Point{900, 0}, 1);
    EXPECT_NEAR(brightnessAt(*game.screenshot("play_border"), spot), inside / 2, 1.5);
}

TEST(Pictures, BodiesOfEqualReachKeepTheirOwnLowOrbits) {
    writeFixture(R"([{"template": "asteroid01", "x": 800, "y": 800},
                     {"template": "asteroid01", "x": 1200, "y": 800},
                     {"template": "asteroid01", "x": 1200, "y": 1200, "lowOrbit": 40}])");
    PlayedGame game;
    game.launchLevel(LEVEL);
    const auto ringTexture = [&](int body) {
        const auto& ring =
            dynamic_cast<Container&>(*game.findAll<OrbitRings>().at(body)->children()[0]);
        return dynamic_cast<gpu::Image&>(*ring.children()[0]).texture;
    };
    EXPECT_EQ(ringTexture(0), ringTexture(1));
    EXPECT_NE(ringTexture(0), ringTexture(2));
}

TEST(Pictures, TilesCoverATextureExactly) {
    const auto grid = std::make_shared<GpuSubdividedImage>(gpu::Texture(BitmapData(100, 70)), 32);
    EXPECT_EQ(grid->numChildren(), 12);
    EXPECT_EQ(grid->children().back()->boundsInParent(), (Rect{96, 64, 4, 6}));
    grid->setTexture({});
    EXPECT_EQ(grid->numChildren(), 0);
}

TEST(Pictures, AnAtlasCutsWholeFramesRowByRowAndLoopsOnlyWhenAsked) {
    // Ten frames across and two down; the 4 pixels left at the bottom are not a row.
    const gpu::Texture sheet(BitmapData(520, 160));
    GpuAtlas atlas(sheet, 52, 78, 15);
    atlas.addAnimation("boost", {10, 11, 12, 13});
    atlas.addAnimation("edge", {19, 20});
    const auto& boost = dynamic_cast<gpu::FrameClip&>(*atlas.children()[0]);
    const auto& edge = dynamic_cast<gpu::FrameClip&>(*atlas.children()[1]);
    int passes = 0;
    const Connection counting = atlas.completed.add([&] { ++passes; });
    SceneTime::timeElapsed = 1.0 / 15;

    atlas.update();
    EXPECT_FALSE(boost.visible || edge.visible);
    atlas.playAnimation("boost");
    EXPECT_EQ(boost.texture, sheet.region({0, 78, 52, 78}));
    for (int frame = 1; frame < 4; ++frame) atlas.update();
    EXPECT_EQ(boost.currentFrame(), 3);
    EXPECT_EQ(passes, 0);
    atlas.update();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(boost.currentFrame(), 0) << "it loops";

    atlas.playAnimation("edge", /*loop=*/false);
    EXPECT_FALSE(boost.visible);
    EXPECT_EQ(edge.texture, sheet.region({468, 78, 52, 78}));
    atlas.update();
    EXPECT_EQ(edge.texture, gpu::Texture()) << "beyond the sheet";
    atlas.update();
    atlas.update();
    EXPECT_EQ(edge.currentFrame(), 1);
    EXPECT_TRUE(edge.visible);
}

TEST(Pictures, MissingImagesAndOutsizedThingsLeaveTheLevelPlayable) {
    writeFixture(R"([
        {"template": "dustfield1", "x": 0, "y": 900000, "width": 1e6, "height": 1e6, "mainContent": 0},
        {"template": "dustfield1", "x": 0, "y": 900000, "width": 1e5, "rotationSpeed": 1e-6,
         "additionalContent": 1.5},
        {"template": "dustfield1", "x": 2000, "y": 200, "skin": "no_dust.png"},
        {"template": "asteroid01", "x": 90000, "y": 0, "gravityReach": 50000, "skin": "fuel_none"},
        {"template": "asteroid01", "x": 2000, "y": 1800, "skin": "fuel_indicator"},
        {"template": "home1", "object_id": "home", "x": 1100, "y": 1000, "skin": "no_home.png"}])",
                 R"({"backgroundSkin": "no_sky.png"})", LEVEL, {1e6, 1e6});
    PlayedGame game({.window = true});
    game.startLevel(LEVEL);
    game.screenshot();
    for (const std::string image : {"no_dust.png", "fuel_none", "no_home.png", "no_sky.png"}) {
        EXPECT_THAT(logText(), testing::HasSubstr("Missing image " + image));
    }
    flyHome(game);
}

}  // namespace
}  // namespace voidhop
