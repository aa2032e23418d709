/*
 * Flies a ship through small fixture levels and checks what the player sees and hears from the
 * engine, a fuel tank, a docking planet, a wormhole, the gauges and the path guide. A test writes
 * its level first, lets PlayedGame load it, steers by touch and advances time with wait, step or
 * stepUntil, then reads sprites, particles and sounds. Two fixture classes bring the game to a
 * shared moment: the ship aboard the tank, or the camera about to scroll to the wormhole's exit.
 * The guide tests hand paths to the drawing code without flying.
 */
#include "PlayFixture.h"
#include "game/model/ConfigModel.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/gpu/GpuAtlas.h"
#include "game/view/subcomponents/gpu/GpuPathGuide.h"
#include "game/view/subcomponents/gpu/GpuSpeedometer.h"
#include "platform/gpu/ParticleSystem.h"

namespace voidhop {
namespace {

constexpr const char* BURN = "snd_raketa_zazeh_prubeh";
constexpr const char* PUMP = "snd_pumping_fuel_oxygen";

/// The first shown object of that class inside another.
template <class T>
T* shownIn(PlayedGame& game, const Container& owner) {
    // The search covers the whole game and is then narrowed by ancestry and visibility, so a
    // hidden object is passed over even when it comes first.
    for (T* object : game.findAll<T>()) {
        if (owner.contains(*object) && Game::isShown(*object)) return object;
    }
    // Null means that nothing of the class is shown there; the tank test relies on this to see
    // that the beam has gone.
    return nullptr;
}

TEST(Engine, IgnitesBurnsAndShutsDown) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    const auto& trail = game.find<gpu::ParticleSystem>();

    game.holdBody("home");
    ASSERT_TRUE(game.stepUntil([&] { return game.ship().jetsFiring(); }));
    // One second in, the ignition is still going: its start sound and the trail are there, but the
    // steady loop is not. The loop is expected by 1.3 seconds, after the next wait.
    game.wait(1);
    EXPECT_TRUE(heard("snd_raketa_zazeh_start"));
    EXPECT_FALSE(loopIsAudible(BURN));
    EXPECT_GT(trail.numParticles(), 0);
    EXPECT_EQ(shownIn<gpu::FrameClip>(game, game.sprite("ship"))->numFrames(), 10) << "past boost";
    game.wait(0.3);
    EXPECT_TRUE(loopIsAudible(BURN));
    EXPECT_THAT(Game::centerOf(*shownIn<GpuSpeedometer>(game, game.sprite("ship"))).x,
                testing::DoubleNear(game.onScreen("ship").x, 1));

    game.letGo();
    // Long enough for the particles already emitted to die too, so the count can be compared with
    // exactly zero.
    game.wait(1.2);
    EXPECT_TRUE(heard("snd_raketa_zazeh_konec"));
    EXPECT_FALSE(loopIsAudible(BURN));
    EXPECT_EQ(trail.numParticles(), 0);
}

TEST(Engine, ARestartDuringTheIgnitionCancelsTheBurn) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.startLevel(LEVEL);
    game.holdBody("home");
    ASSERT_TRUE(game.stepUntil([&] { return game.ship().jetsFiring(); }));
    // Finger 1 presses restart while the hold on home has not been released. The jets have only
    // just fired, so the burn loop is still to come, and the 2 seconds waited outlast the 1.3 by
    // which it would have begun.
    game.input().press(Game::centerOf(*game.hud().restoreButton), 1);
    game.wait(2);
    EXPECT_FALSE(heard(BURN));
}

TEST(Engine, FallsSilentWhenTheShipDocksWithTheFingerStillDown) {
    writeFixture(NEAR_HOME, R"({"fuelBurnRate": 1})");
    PlayedGame game;
    game.startLevel(LEVEL);
    game.holdBody("home");
    // There is no letGo() before the win, so the docking itself has to stop both the loop and the
    // trail.
    ASSERT_TRUE(game.stepUntil([&] { return game.won(); }));
    game.wait(1);
    EXPECT_FALSE(loopIsAudible(BURN));
    EXPECT_FALSE(game.find<gpu::ParticleSystem>().emitting());
}

class AtATank : public testing::Test {
protected:
    // The game member is already constructed when this body runs, so the level has to be written
    // before startLevel(), not before the game exists. The check at the end is an EXPECT because a
    // fatal ASSERT returns from its function, which a constructor does not allow.
    AtATank() {
        writeFixture(R"([{"template": "asteroid_fuel_big", "object_id": "tank", "x": 800, "y": 1000,
                          "bonusFuel": 60}])",
                     R"({"fuelInitPercent": 35})");
        game.startLevel(LEVEL);
        flyInto(game, "tank");
        EXPECT_TRUE(game.stepUntil([&] { return carried(); }));
    }

    // Being carried is read from the display tree: the ship's sprite hangs somewhere below the
    // tank's for the whole ride.
    bool carried() { return game.sprite("tank").contains(game.sprite("ship")); }

    PlayedGame game;
};

TEST_F(AtATank, TheShipRidesUnderTheBeamAndFliesOnFromWhereItWasCarried) {
    // The clip counts downwards: 24 on boarding, 12 a second later and 0 once the pumping is over.
    const auto& phases = *shownIn<gpu::FrameClip>(game, game.sprite("tank"));
    const Point boarded = game.onScreen("ship");
    EXPECT_EQ(phases.currentFrame(), 24);
    game.wait(1);
    EXPECT_EQ(phases.currentFrame(), 12);
    EXPECT_TRUE(shownIn<GpuAtlas>(game, game.sprite("tank")));
    EXPECT_TRUE(loopIsAudible(PUMP));

    // carried() is asked before the step, so the last pass compares the ship's place on either
    // side of the release. A ship that jumped back to where it boarded would move more than 8 in
    // that frame and fail.
    for (Point last = game.onScreen("ship"); carried(); last = game.onScreen("ship")) {
        game.step();
        ASSERT_THAT(game.onScreen("ship"), IsNear(last, 8));
    }
    // This converts the model's position, not the sprite's, so it shows that the ship's own
    // coordinates were carried along and not just its picture.
    EXPECT_GT((game.camera().toScreen(game.ship().position()) - boarded).length(), 80);
    EXPECT_FALSE(shownIn<GpuAtlas>(game, game.sprite("tank")));
    game.wait(2.1);
    EXPECT_EQ(phases.currentFrame(), 0);
    EXPECT_FALSE(loopIsAudible(PUMP));
}

TEST_F(AtATank, ARestartStopsThePump) {
    game.wait(0.5);
    game.tap(*game.hud().restoreButton);
    game.wait(0.5);
    EXPECT_FALSE(loopIsAudible(PUMP));
}

TEST_F(AtATank, ACheckpointTakesTheShipOff) {
    game.tap(*game.hud().pauseButton);
    game.tap(game.windows().pauseMenu.btnCheckpoint());
    EXPECT_FALSE(carried());
    // Leaving the tank's sprite is not enough; the ship must also be drawn back at its checkpoint,
    // about 190 from the tank.
    EXPECT_NEAR((game.onScreen("ship") - game.onScreen("tank")).length(), 190, 10);
}

/// The planet's sense of turn, and the side of the ship on which the grip stands for it.
using DockingHome = testing::TestWithParam<std::pair<double, int>>;

TEST_P(DockingHome, TheGripReachesPastTheLowOrbitAheadOfTheShipInTheSenseOfTurn) {
    const auto [rotationSpeed, direction] = GetParam();
    writeFixture(R"([{"template": "home1", "object_id": "home", "x": 1100, "y": 1000,
                      "lowOrbit": 90, "rotationSpeed": )" +
                 std::to_string(rotationSpeed) + "}]");
    PlayedGame game;
    game.startLevel(LEVEL);
    // The recording has to exist before the flight, since it can only collect signals sent while
    // it is listening.
    const Recording dockings(game.get<DockShipSig>());
    game.holdBody("home");
    ASSERT_TRUE(game.stepUntil([&] { return !dockings.empty(); }));
    game.wait(1);

    // Both ride in the planet's turning layer, so this holds for as long as they are docked.
    const BodySpriteBase& ship = game.sprite("ship");
    // A docked ship is itself inside the home sprite, so its own atlases would be found as well.
    // Leaving those out must give exactly one: the grip.
    std::vector<const GpuAtlas*> grips;
    for (const GpuAtlas* atlas : game.findAll<GpuAtlas>()) {
        if (game.sprite("home").contains(*atlas) && !ship.contains(*atlas)) grips.push_back(atlas);
    }
    ASSERT_EQ(grips.size(), 1u);
    const GpuAtlas& grip = *grips.front();
    // Sharing a parent puts the ship and the grip in the same coordinates, so the headings below
    // can be compared whatever angle the planet has turned to.
    const Container& layer = *grip.parent();
    ASSERT_EQ(ship.parent(), &layer);
    EXPECT_LT(layer.childIndex(ship), layer.childIndex(grip));
    // The level sets lowOrbit to 90, and the grip stands 10 beyond it: 90 + 10 = 100.
    EXPECT_NEAR(grip.position().length(), 100, 1e-9);
    const double heading = GeometryUtils::heading({}, grip.position());
    // Both sides go through trimRad so that they land in the same range. Without it, equal angles
    // could differ by a full turn when the heading wraps or the direction is -1.
    EXPECT_NEAR(GeometryUtils::trimRad(heading - GeometryUtils::heading({}, ship.position())),
                GeometryUtils::trimRad(0.25 * direction), 1e-9);
    EXPECT_NEAR(GeometryUtils::trimRad(grip.rotation - heading),
                GeometryUtils::trimRad(0.5847 * direction), 1e-4);
    // A scale of -1 mirrors the picture for the opposite sense of turn.
    EXPECT_EQ(grip.scaleX, direction);
}

// A planet at rest is treated like one turning the negative way, so 0.0 is paired with -1.
INSTANTIATE_TEST_SUITE_P(EachWay, DockingHome,
                         testing::Values(std::pair{0.5, 1}, std::pair{0.0, -1},
                                         std::pair{-0.5, -1}));

class ThroughAWormhole : public testing::Test {
protected:
    ThroughAWormhole() {
        writeFixture(R"([
            {"template": "wormhole1", "object_id": "in", "id": "1", "target": "2", "x": 750, "y": 1000},
            {"template": "wormhole1", "object_id": "out", "id": "2", "target": "1", "x": 2200, "y": 700}])");
        game.startLevel(LEVEL);
        flyInto(game, "in");
        // A pending scroll marks the moment the ship has gone in and the camera has yet to reach
        // the exit.
        EXPECT_TRUE(game.stepUntil([&] { return game.camera().pendingScroll.has_value(); }));
    }

    PlayedGame game;
};

TEST_F(ThroughAWormhole, TheCameraScrollsToTheExitWhereTheShipBurstsOut) {
    // Picked by its place in the search order, so adding a particle system ahead of it would shift
    // the index.
    const auto& burst = *game.findAll<gpu::ParticleSystem>().at(3);
    const Point before = game.camera().offset();
    game.input().wheel({}, -3);
    game.drag({100, 700}, {400, 700}, 1);
    // The offset has changed by exactly two scroll steps, so neither the wheel nor the drag
    // contributed anything.
    EXPECT_NEAR((game.camera().offset() - before).length(), 2 * Camera::SCROLL_SPEED, 1e-6);
    EXPECT_FALSE(game.sprite("ship").visible);

    ASSERT_TRUE(game.stepUntil([&] { return game.sprite("ship").visible; }));
    EXPECT_THAT(game.onScreen("out"), IsNear(Point{512, 384}, 2));
    game.wait(0.2);
    EXPECT_GT(burst.numParticles(), 0);
    game.wait(0.2);
    EXPECT_FALSE(burst.emitting());
}

TEST_F(ThroughAWormhole, AVeryShortFrameDoesNotEndTheScroll) {
    // The step is given in milliseconds. In 1 ms the camera hardly moves, and that must not be
    // mistaken for having arrived.
    game.application().step(1);
    EXPECT_TRUE(game.camera().pendingScroll);
}

TEST_F(ThroughAWormhole, TheScrollEndsWhereTheBorderStopsIt) {
    // The target is 10 from two edges of a 3000 by 2000 level, where the view cannot be centred on
    // it. The scroll has to end at the border all the same, or the ship would stay hidden.
    game.camera().setScrollTarget({2990, 10});
    EXPECT_TRUE(game.stepUntil([&] { return game.sprite("ship").visible; }, 5));
}

TEST_F(ThroughAWormhole, ARestartCancelsTheScroll) {
    game.tap(*game.hud().restoreButton);
    game.wait(1);
    // The view is back where the level began, with {800, 1000} in the middle of the 1024 by 768
    // stage.
    EXPECT_THAT(game.camera().toScreen({800, 1000}), IsNear(Point{512, 384}, 1e-6));
}

TEST(Gauges, BlinkAndBeepOnceASecondWhileLow) {
    writeFixture(NEAR_HOME, R"({"oxygenTotal": 11})");
    PlayedGame game;
    game.startLevel(LEVEL);
    const GpuIndicator& oxygen = *game.hud().oxygenIndicator;

    game.wait(1.4);
    EXPECT_EQ(oxygen.currentFrame(), GpuIndicator::NORMAL);
    // Half a second per turn gives red, normal, red. heard() forgets a sound once it has been
    // asked about: the second turn expects false straight after the first one got true.
    for (const bool red : {true, false, true}) {
        EXPECT_FALSE(heard("snd_low_fuel_oxygen"));
        game.wait(0.5);
        EXPECT_EQ(oxygen.currentFrame() == GpuIndicator::RED, red);
        EXPECT_EQ(heard("snd_low_fuel_oxygen"), red);
        EXPECT_EQ(game.hud().fuelIndicator->currentFrame(), GpuIndicator::NORMAL);
    }
    EXPECT_EQ(game.findAll<gpu::BitmapText>().at(0)->text, "100");
    // 1.4 + 3 * 0.5 = 2.9 seconds have passed, and 11 - 2.9 leaves about 8.1.
    EXPECT_THAT(game.findAll<gpu::BitmapText>().at(1)->text, testing::StartsWith("00:08."));

    game.tap(*game.hud().restoreButton);
    EXPECT_EQ(oxygen.currentFrame(), GpuIndicator::NORMAL);
}

TEST(Guide, PutsArrowsAlongTheOrbitInItsDirection) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.launchLevel(LEVEL);
    auto& guide = game.find<GpuPathGuide>();
    // The update is forced, so every call draws its path at once instead of waiting for the redraw
    // period.
    const auto marks = [&](PathGuideVO path) {
        guide.update(path, 1, /*forced=*/true);
        return std::ranges::count_if(guide.children(), &DisplayObject::visible);
    };
    const auto arc = [](double r1, double r2) {
        return PathGuideVO{{}, {900, 0}, r1, r2, 5.5, 0.5, PathGuideVO::KIND_ARCLINE};
    };

    // The counts agree with a mark every 25 units: 2 * PI * 150 / 25 is about 37.7, giving 38 one
    // way and 37 the other.
    EXPECT_EQ(marks({.r1 = 150, .kind = PathGuideVO::KIND_CIRCLE}), 38);
    EXPECT_EQ(marks({.r1 = -150, .kind = PathGuideVO::KIND_CIRCLE}), 37);
    EXPECT_EQ(marks({.kind = PathGuideVO::KIND_LINE}), 0);
    // The leading 1 is the straight line. From 5.5 to 0.5 a negative radius goes back through 5
    // radians, 5 * 110 / 25 = 22 marks, while a positive one goes on through a full turn, about
    // 1.28 radians and 6 marks.
    EXPECT_EQ(marks(arc(-110, -110)), 1 + 22);
    EXPECT_EQ(marks(arc(110, 110)), 1 + 6);
    EXPECT_EQ(marks({{}, {900, 0}, -110, -110, 0, 2 * PI, PathGuideVO::KIND_ARCLINE}), 1 + 27);

    const DisplayObject& line = *guide.children().front();
    EXPECT_EQ(line.rotation, 0);
    marks(arc(110, -110));
    // Opposite signs make the line cross from one side to the other. Its ends differ by 220 *
    // cos(0.5), about 193, in y and 900 - 220 * sin(0.5), about 795, in x, a slope of roughly 0.24
    // radians.
    EXPECT_NEAR(line.rotation, std::atan2(220 * std::cos(0.5), 900 - 220 * std::sin(0.5)), 1e-9);
}

TEST(Guide, RedrawsOncePerPeriodAndAtOnceWhenItComesBack) {
    writeFixture(NEAR_HOME);
    PlayedGame game;
    game.launchLevel(LEVEL);
    GpuSpaceView& scene = game.scene();
    const auto& guide = game.find<GpuPathGuide>();
    const auto circle = [](double radius) {
        return PathGuideVO{.p1 = {800, 1000}, .r1 = radius, .kind = PathGuideVO::KIND_CIRCLE};
    };
    // Wipes the drawing, so that only a redraw shows marks again.
    const auto redrawn = [&](const PathGuideVO& path) {
        for (const auto& mark : guide.children()) mark->visible = false;
        scene.drawGuide(path);
        return std::ranges::any_of(guide.children(), &DisplayObject::visible);
    };
    const double period = ConfigModel::PATH_UPDATE_PERIOD;

    // Hiding first makes the next drawing a comeback, which is not held to the period.
    scene.hideGuide();
    EXPECT_TRUE(redrawn(circle(150)));
    scene.update(period / 2);
    EXPECT_FALSE(redrawn(circle(100)));
    scene.update(period);
    EXPECT_TRUE(redrawn(circle(100)));
    // However much time has passed, an unchanged path is not drawn again; a new zoom forces it
    // even so.
    scene.update(10 * period);
    EXPECT_FALSE(redrawn(circle(100)));
    game.camera().updateZoom(0.5);
    EXPECT_TRUE(redrawn(circle(100)));

    scene.hideGuide();
    EXPECT_TRUE(redrawn(circle(100)));
}

}  // namespace
}  // namespace voidhop
