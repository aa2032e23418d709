/*
 * Drives the level editor through simulated presses, drags and keys, then compares the selection,
 * the scene's layers and the saved level with what is expected. Level and stage points agree until
 * the camera moves, so one coordinate serves for both. A group's members are read from a container
 * of their own, which is why the tests release, save or delete a group before they look at the
 * layers.
 */
#include "game/editor/Workshop.h"

namespace voidhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Selection = Workshop;

TEST_F(Selection, ShiftGathersBodiesOfOneLayerIntoAGroup) {
    struct Step {
        const char* body;
        bool shift;
        Names selected;
    };
    // Each step builds on the selection left by the one before. A group is listed in drawing
    // order, so adding a to c gives a, c. A plain press on a member keeps the group, a shifted one
    // takes the member out, and taking c from the pair b, c leaves nothing selected. The duck lies
    // in the junk layer, so it replaces the ship instead of joining it.
    const Step steps[] = {
        {"b", true, {"b"}},
        {"b", true, {}},
        {"c", false, {"c"}},
        {"a", true, {"a", "c"}},
        {"b", true, {"a", "b", "c"}},
        {"b", false, {"a", "b", "c"}},
        {"a", true, {"b", "c"}},
        {"c", true, {}},
        {"a", false, {"a"}},
        {"b", true, {"a", "b"}},
        {"ship", false, {"ship"}},
        {"duck", true, {"duck"}},
        {"sock", true, {"duck", "sock"}},
    };
    for (const Step& step : steps) {
        step.shift ? game.shiftSelect(step.body) : game.select(step.body);
        ASSERT_EQ(selected(), step.selected) << "step " << &step - steps;
        EXPECT_EQ(editor.propertyBar->visible, step.selected.size() == 1);
    }
    // A press on empty space lets the group go, with Shift held or not.
    for (const bool shift : {true, false}) {
        game.select("a");
        game.shiftSelect("b");
        if (shift) game.input().keyDown(key::SHIFT);
        game.tap(EMPTY_SPACE);
        if (shift) game.input().keyUp(key::SHIFT);
        EXPECT_THAT(selected(), IsEmpty()) << shift;
    }
    // Once released, members are back at their old places among the others, not on top.
    EXPECT_THAT(drawnIn(game.scene().bodyLayer()), ElementsAre("a", "b", "ship", "c"));
    EXPECT_THAT(drawnIn(game.scene().junkLayer()), ElementsAre("duck", "sock"));
}

TEST_F(Selection, ABodyMovesAndTurnsByLevelUnitsAtAnyZoom) {
    game.input().wheel({512, 384}, -3);
    const double zoom = game.scene().camera.zoom();
    ASSERT_LT(zoom, 1);
    const auto rock = game.body("a");
    // The offset is given in level units and scaled to the screen. The result lands on whole
    // units: 400 + 60.3 becomes 460 and 130 + 29.8 becomes 160.
    game.drag(game.onScreen(rock), game.onScreen(rock) + Point{60.3, 29.8} * zoom, 3);
    EXPECT_EQ(rock->position(), (Point{460, 160}));
    EXPECT_EQ(rock->angle, 4);
    EXPECT_EQ(game.row("x").text(), numberText(rock->x));

    // Angles wrap and are kept to three decimals: 4 + 1.5708 - 6.2832 is -0.7124, kept as -0.712.
    // The next quarter turn starts from that rounded value and gives 0.859, where the unrounded
    // one would give 0.858.
    for (const char* quarterOn : {"-0.712", "0.859"}) {
        const Point center = game.onScreen(rock);
        const Point arm = Game::centerOf(game.find("handle")) - center;
        game.drag(center + arm, center + Point{-arm.y, arm.x}, 3);
        EXPECT_EQ(numberText(rock->angle), quarterOn);
    }
}

TEST_F(Selection, AGroupCarriesItsMembersAndTheirPaths) {
    game.select("b");
    game.shiftSelect("c");
    game.drag({400, 350}, {440, 340}, 3);
    // There and back again, which must leave the waypoints where they were too.
    game.input().press({440, 340});
    game.hover({470, 340});
    game.hover({440, 340});
    game.input().release({440, 340});
    game.drag({440, 340}, {440, 345}, 1);

    // The moves add up to 40 right and 5 up, for b and for each waypoint of c. The group is still
    // held here, so the position has to be right before the release too.
    EXPECT_EQ(game.body("b")->position(), (Point{440, 345}));
    EXPECT_EQ(game.onScreen(game.body("b")), (Point{440, 345}));
    EXPECT_THAT(game.body("c")->path_waypoints,
                ElementsAre(Point{440, 565}, Point{570, 635}, Point{570, 495}, Point{570, 415}));
    game.tap(EMPTY_SPACE);
    EXPECT_EQ(game.onScreen(game.body("c")), (Point{440, 565}));
}

TEST_F(Selection, TheSavedStackingOrderIsTheOneOnScreen) {
    // It joins the level's list after the junk, but the scene's layer after the other bodies.
    game.place("asteroid12", {620, 470})->object_id = "new";
    struct Step {
        const char* body;
        int keyCode;
        Names bodies, junk;
    };
    // The steps share one level, so each expects what the earlier ones left. Page Down on a
    // changes nothing, as it is already at the bottom. Home swaps a body with the topmost one: a
    // and c trade places while ship and new stay.
    const Step steps[] = {
        {"a", key::PAGE_DOWN, {"a", "b", "ship", "c", "new"}, {"duck", "sock"}},
        {"c", key::PAGE_UP, {"a", "b", "ship", "new", "c"}, {"duck", "sock"}},
        {"duck", key::HOME, {"a", "b", "ship", "new", "c"}, {"sock", "duck"}},
        {"b", key::DELETE, {"a", "ship", "new", "c"}, {"sock", "duck"}},
        {"a", key::HOME, {"c", "ship", "new", "a"}, {"sock", "duck"}},
        {"duck", key::END, {"c", "ship", "new", "a"}, {"duck", "sock"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        game.select(step.body);
        game.pressKey(step.keyCode);
        // Going through a group must not disturb it either.
        game.select("c");
        game.shiftSelect("a");
        // Saving happens with the group still held, yet a and c must appear at their own places in
        // the file and, afterwards, in the layer.
        const Json saved = game.save();
        EXPECT_EQ(drawnIn(game.scene().bodyLayer()), step.bodies);
        EXPECT_EQ(namesIn(saved["bodies"]), step.bodies);
        EXPECT_EQ(drawnIn(game.scene().junkLayer()), step.junk);
        EXPECT_EQ(namesIn(saved["junk"]), step.junk);
    }

    // A place typed into the panel is a text, which moves nothing, in neither layer.
    const Json before = game.save();
    for (const char* body : {"a", "duck"}) {
        game.select(body);
        game.apply("level", "0");
        EXPECT_EQ(game.row("level").text(), numberText(game.body(body)->level));
    }
    EXPECT_THAT(drawnIn(game.scene().bodyLayer()), ElementsAre("c", "ship", "new", "a"));
    EXPECT_THAT(drawnIn(game.scene().junkLayer()), ElementsAre("duck", "sock"));
    EXPECT_EQ(game.save(), before);
}

TEST_F(Selection, DeleteTakesBodiesWithTheirPathsButNeverTheShip) {
    game.select("ship");
    game.pressKey(key::DELETE);
    game.select("ship");
    game.shiftSelect("c");
    game.shiftSelect("a");
    game.pressKey(key::DELETE);

    EXPECT_THAT(namesIn(game.save()["bodies"]), ElementsAre("b", "ship"));
    EXPECT_THAT(drawnIn(game.scene().bodyLayer()), ElementsAre("b", "ship"));
    // Only c had a path, so no waypoint may outlive it.
    EXPECT_THAT(game.findAll<PathWaypoint>(), IsEmpty());
}

TEST_F(Selection, AKeyInTheMiddleOfADragDoesNotLoseTheMove) {
    game.input().press({400, 350});
    game.hover({450, 350});
    game.pressKey('B');
    game.input().release({450, 350});
    EXPECT_EQ(game.body("b")->x, 450);
}

}  // namespace
}  // namespace voidhop
