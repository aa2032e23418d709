/*
 * Checks how the scene looks and answers the pointer while a level is being edited, and what
 * changes once a trial starts. The tests open a level through SpaceFixture, alter bodies, border
 * and background by dispatching the editor's signals, and then read pixels, sprites or the object
 * under the pointer. Until a drag or the wheel moves the camera, the coordinates in the level
 * records can be used directly as points on the screen.
 */
#include "game/signals/EditorCommandSignals.h"
#include "game/signals/EditorEventSignals.h"
#include "game/signals/GameCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "game/space/SpaceFixture.h"
#include "game/view/subcomponents/space/SpaceBackdrop.h"

namespace voidhop {
namespace {

constexpr const char* EVERY_KIND = R"([
    {"template": "dustfield1", "x": 560, "y": 610, "width": 300, "height": 200,
     "additionalContent": 3},
    {"template": "asteroid_fuel_small", "x": 160, "y": 230},
    {"template": "home1", "x": 500, "y": 230},
    {"template": "blackhole1", "x": 850, "y": 200},
    {"template": "whitehole1", "x": 160, "y": 560},
    {"template": "wormhole1", "x": 850, "y": 540},
    {"template": "hypernova1", "x": 1400, "y": 400},
    {"template": "comet1", "x": 370, "y": 480},
    {"template": "duck", "x": 690, "y": 400},
    {"template": "ship", "x": 560, "y": 450}
])";

// Adds red, green and blue and ignores alpha, so the result runs from 0 to 765: 0xFF102030 gives
// 16 + 32 + 48 = 96.
int brightness(std::uint32_t pixel) {
    return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
}

class EditLook : public SpaceFixture {
protected:
    Json everyKind() {
        Json level = levelWith(EVERY_KIND);
        // The duck is looked for at exactly its record's point, (690, 400), so the junk gets no
        // parallax.
        level["settings"]["junkParallax"] = 0;
        return level;
    }

    // Whatever the pointer would hit counts if it lies within the body's sprite, so a hit on one
    // of the sprite's parts is enough. Where nothing is hit the answer is false and the id is not
    // even looked up.
    bool picks(Point at, std::string_view id) {
        const DisplayObject* target = game().stage().pointerTargetAt(at);
        return target && sprite(id).contains(*target);
    }
};

TEST_F(EditLook, OutlinesShowWhileEditingAndInstrumentsInATrial) {
    edit(everyKind(), /*window=*/true);
    const auto edited = game().screenshot("space-edit");
    EXPECT_FALSE(Game::isShown(clipIn(view(), "fuel_indicator")));
    EXPECT_FALSE(Game::isShown(windows().pauseMenu));
    EXPECT_FALSE(Game::isShown(view().zoomBar()));
    EXPECT_TRUE(game().stage().showsPointer);

    startTrial();
    const auto played = game().screenshot("space-play");
    EXPECT_TRUE(Game::isShown(clipIn(view(), "fuel_indicator")));
    EXPECT_TRUE(Game::isShown(view().zoomBar()));
    EXPECT_FALSE(game().stage().showsPointer);

    // On the asteroid's reach, the dust field's edge and the comet's head circle.
    for (const auto& [x, y] : {std::pair(160, 369), {560, 709}, {370, 444}}) {
        // The points follow from the records: the dust field's lower edge is at 610 + 200 / 2 =
        // 710, so (560, 709) is just on it. The same pixel is compared in both pictures, because
        // what lies behind the outline differs from point to point.
        EXPECT_GT(brightness(edited->pixel(x, y)), brightness(played->pixel(x, y)) + 40) << x;
    }
}

TEST_F(EditLook, EachKindIsPickedByItsOwnShape) {
    edit(everyKind());
    // For the asteroid and the three holes the outside point is in the corner of a box that would
    // hold the circle. The black hole at (850, 200) is hit 155 above its centre, but not at 140 to
    // the right and 140 up, which is 198 away. The dust field is a true rectangle reaching to
    // (710, 710), so (700, 700) near its corner counts and (720, 720) does not.
    const struct {
        const char* id;
        Point inside, outside;
    } cases[] = {
        {"asteroid_fuel_small", {160, 95}, {35, 105}},
        {"blackhole1", {850, 45}, {990, 60}},
        {"whitehole1", {160, 705}, {30, 690}},
        {"wormhole1", {850, 685}, {980, 670}},
        {"comet1", {370, 450}, {370, 740}},
        {"dustfield1", {700, 700}, {720, 720}},
        {"duck", {690, 400}, {800, 370}},
        {"ship", {560, 450}, {560, 415}},
    };
    for (const auto& [id, inside, outside] : cases) {
        EXPECT_TRUE(picks(inside, id)) << id;
        EXPECT_FALSE(picks(outside, id)) << id;
    }

    // The same two points were hits a moment ago; in a trial, junk and dust no longer take the
    // pointer.
    startTrial();
    EXPECT_FALSE(picks({690, 400}, "duck"));
    EXPECT_FALSE(picks({700, 700}, "dustfield1"));
}

TEST_F(EditLook, ASpriteTurnedByHandStillShowsItsBodysAngle) {
    edit(everyKind());
    // The body's angle is in radians and the sprite's in degrees. It shows in `getAngle` but not
    // in `rotation`, which holds only what was turned by hand.
    change("home1", {{"angle", PI / 2}});
    EXPECT_NEAR(sprite("home1").getAngle(), 90, 1e-9);
    EXPECT_EQ(sprite("home1").rotation, 0);

    sprite("home1").setRotationDegrees(30);
    EXPECT_NEAR(sprite("home1").getAngle(), 120, 1e-9);
    // The sprite already stands at 90 + 30 = 120. Giving the body that angle must leave it there;
    // counting the hand's 30 again would make 150.
    change("home1", {{"angle", toRadians(120)}});
    EXPECT_NEAR(sprite("home1").getAngle(), 120, 1e-9);
}

TEST_F(EditLook, EveryEditShowsAtOnce) {
    edit(everyKind());
    // No time passes between these edits and the picks below. Each point lies just within the new
    // size: (500, 20) is 210 above home1 with a reach of 215, (370, 415) is 65 above the comet
    // with a head of 70, and the dust field now ends at 610 + 150 = 760, where it used to end at
    // 710.
    change("home1", {{"gravityReach", 215}});
    change("comet1", {{"headSize", 70}});
    change("dustfield1", {{"height", 300}});
    EXPECT_TRUE(picks({500, 20}, "home1"));
    EXPECT_TRUE(picks({370, 415}, "comet1"));
    EXPECT_TRUE(picks({600, 750}, "dustfield1"));

    const int bodies = view().bodyLayer().numChildren();
    game().get<EditDeleteBodySig>().dispatch({body("comet1")});
    game().get<EditCreateBodySig>().dispatch({100, 100, "apple"});
    // The comet has left the body layer, and the apple does not make up for it: it joins the duck
    // on the junk layer.
    EXPECT_EQ(view().bodyLayer().numChildren(), bodies - 1);
    EXPECT_EQ(view().junkLayer().numChildren(), 2);

    const auto& sky = game().find<SpaceBackground>();
    const auto formerSky = sky.bitmapData;
    game().get<EditLevelSig>().dispatch({.borderLeft = 100,
                                         .borderTop = 50,
                                         .borderWidth = 640,
                                         .borderHeight = 320,
                                         .backgroundSkin = "background_02.png"});
    EXPECT_NE(sky.bitmapData, formerSky);
    const auto& strips = game().find<SpaceBorder>().children();
    ASSERT_EQ(strips.size(), 4u);
    // The first strip lies on top of the border, 32 high, so it starts at 50 - 32 = 18.
    EXPECT_EQ(strips[0]->boundsIn(view()), (Rect{100, 18, 640, 32}));
}

TEST_F(EditLook, OnlyEmptySpacePansAndTheBorderDoesNotHoldTheCamera) {
    edit(everyKind());
    const Recording moves(game().get<LevelDraggedSig>());
    // This drag starts on home1, so it must not be reported as a move of the camera.
    game().drag({500, 230}, {600, 300}, 3);
    EXPECT_TRUE(moves.empty());

    // At zoom 1 the level follows the pointer exactly, by 600 and 400, even though this pulls the
    // border's corner well into the screen.
    game().drag({20, 20}, {620, 420}, 3);
    EXPECT_EQ(moves.back().scrollOffset, (Point{600, 400}));

    // The level point under the pointer has to stay under it while the zoom changes, so it is
    // noted before the wheel turns.
    const Point underPointer = camera().toLevel({700, 500});
    game().input().wheel({700, 500}, -3);
    EXPECT_LT(moves.back().zoom, 1);
    EXPECT_NEAR((camera().toLevel({700, 500}) - underPointer).length(), 0, 1e-9);
    const double zoom = camera().zoom();
    game().input().wheel({700, 500}, -3);
    game().input().wheel({700, 500}, 3);
    EXPECT_NEAR(camera().zoom(), zoom, 1e-9);

    game().get<CameraAlignSig>().dispatch();
    EXPECT_EQ(moves.back().scrollOffset, (Point{250, 250}));
}

TEST_F(EditLook, TheScreenIsDarkerOutsideTheBorder) {
    // Both bodies are far beyond the 1024 × 768 screen, before and after the drag, so the sampled
    // pixels show only the background and the border's shade.
    edit(levelWith(R"([{"template": "ship", "x": 2000, "y": 1500},
                       {"template": "home1", "x": 2500, "y": 1500}])"),
         /*window=*/true);
    const auto inside = game().screenshot();
    game().drag({20, 20}, {420, 320}, 1);
    const auto outside = game().screenshot("space-border");

    // The drag has brought the border's corner to (400, 300). These three points are now left of
    // it, above it or both, and lose half their brightness; (900, 600) is still inside and must
    // not change at all.
    for (const auto& [x, y] : {std::pair(100, 100), {100, 600}, {900, 100}}) {
        EXPECT_NEAR(brightness(outside->pixel(x, y)), brightness(inside->pixel(x, y)) / 2, 4);
    }
    EXPECT_EQ(outside->pixel(900, 600), inside->pixel(900, 600));
}

TEST_F(EditLook, AbsurdSettingsAreDrawnSomehow) {
    edit(everyKind(), /*window=*/true);
    // The sizes are applied in turn to the same bodies, so each one also has to replace the
    // leftovers of the one before. The ship is never edited, which makes its pixel a sign that the
    // scene as a whole is still being drawn.
    for (const double size : {1e300, 1e7, 9e5, 0.0, -500.0}) {
        change("dustfield1", {{"width", size}, {"height", size}, {"mainContent", size}});
        change("comet1", {{"width", size}, {"height", size}, {"headSize", size}});
        change("home1", {{"gravityReach", size}, {"lowOrbit", size}, {"skin", "nothing.png"}});
        change("asteroid_fuel_small", {{"skin", "fuel_indicator"}, {"angle", size}});
        change("duck", {{"skin", "nothing"}, {"x", size}});
        game().get<EditLevelSig>().dispatch({.borderLeft = -size,
                                             .borderWidth = size,
                                             .borderHeight = size,
                                             .backgroundSkin = "nothing.png",
                                             .backgroundParallax = size,
                                             .junkParallax = size});
        game().hover(SCREEN_CENTER);
        EXPECT_GT(brightness(game().screenshot()->pixel(560, 450)), 0) << "the ship, at " << size;
    }
}

}  // namespace
}  // namespace voidhop
