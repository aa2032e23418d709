/*
 * Tests how waypoints of a body's path are added, dragged, deleted, reversed and hit with the
 * pointer. The tests act on the screen and then mostly call stored, which compares the body's own
 * list with the waypoints drawn and returns it. A path that has waypoints starts with the position
 * of the body itself, and that first entry follows the body and keeps its place when the path is
 * reversed.
 */
#include "game/editor/Workshop.h"

namespace voidhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Paths : Workshop {
    // The body must have a drawn path, because the result of pathOf is dereferenced at once.
    Path& drawn(std::string_view id) {
        return *editor.paths->pathOf(game.scene().getBodySprite(game.body(id)).get());
    }

    /// Also checks that the screen shows the same.
    std::vector<Point> stored(std::string_view id) {
        std::vector<Point> shown{game.onScreen(game.body(id))};
        for (const auto& waypoint : drawn(id).waypoints()) shown.push_back(waypoint->position());
        EXPECT_EQ(game.body(id)->path_waypoints, shown);
        return shown;
    }
};

TEST_F(Paths, WaypointsAreAddedAfterTheSelectionDraggedAndDeleted) {
    game.select("a");
    game.addWaypoint({540, 100});
    game.addWaypoint({540, 260});
    game.select("a");
    // With the body selected, the new waypoint goes directly behind it, 15 to the right and below,
    // and so ahead of the two added before.
    game.push("Add waypoint");
    EXPECT_THAT(stored("a"),
                ElementsAre(Point{400, 130}, Point{415, 145}, Point{540, 100}, Point{540, 260}));

    game.tap(Point{540, 100});
    game.pressKey(key::DELETE);
    // Grabs the body away from its centre, so it must move by the distance dragged, from 400 to
    // 390, and not jump to the pointer. The other waypoints stay.
    game.drag({380, 110}, {370, 110}, 1);
    game.apply("y", "120");
    EXPECT_THAT(stored("a"), ElementsAre(Point{390, 120}, Point{415, 145}, Point{540, 260}));

    for (const Point waypoint : {Point{415, 145}, {540, 260}}) {
        game.tap(waypoint);
        game.pressKey(key::DELETE);
    }
    // Deleting the last waypoint empties the list, including the entry for the body itself. The
    // helper stored expects that entry and so cannot be used here.
    EXPECT_THAT(game.body("a")->path_waypoints, IsEmpty());
}

TEST_F(Paths, ASecondDeleteAfterAWaypointTakesNothingMore) {
    game.tap(Point{530, 640});
    game.pressKey(key::DELETE);
    game.pressKey(key::DELETE);
    EXPECT_EQ(editor.handles->target(), nullptr);
    EXPECT_TRUE(editor.propertyBar->visible);

    EXPECT_THAT(namesIn(game.save()["bodies"]), ElementsAre("a", "b", "ship", "c"));
    EXPECT_THAT(stored("c"), ElementsAre(Point{400, 570}, Point{530, 500}, Point{530, 420}));

    // The body is still the one that the panel edits.
    game.apply("x", "390");
    EXPECT_EQ(game.body("c")->x, 390);
}

TEST_F(Paths, WorkOnTheWaypointsKeepsWhatWasTypedMeanwhile) {
    game.select("c");
    game.fillIn("path_type", "loop");
    game.addWaypoint({320, 700});
    // The body and four waypoints make four segments. The loop is only typed so far, and its
    // closing segment appears once it is applied.
    EXPECT_EQ(drawn("c").numChildren(), 4);
    game.tap(editor.propertyBar->applyButton());
    EXPECT_EQ(game.body("c")->path_type, "loop");
    EXPECT_EQ(drawn("c").numChildren(), 5) << "a segment back to the body";
}

TEST_F(Paths, ReversingAndApplyingReversesExactlyOnce) {
    std::vector<Point> expected = stored("c");
    const std::function<void()> ways[] = {
        [&] { game.apply("path_speed", "-3"); },
        [&] { game.pressKey('R'); },
        [&] {
            game.tap(Point{530, 500}), game.pressKey('R');
        },
        [&] { game.apply("path_speed", "0"), game.pressKey('R'); },
    };
    for (const auto& reverse : ways) {
        game.select("c");
        reverse();
        // Applied twice, because rows that still hold an old value must not turn the path round
        // again.
        game.tap(editor.propertyBar->applyButton());
        game.tap(editor.propertyBar->applyButton());
        // The body stays first and only what follows is turned: body, A, B becomes body, B, A. The
        // result carries over, as each way starts from the path that the one before left.
        std::reverse(expected.begin() + 1, expected.end());
        EXPECT_EQ(stored("c"), expected) << "way " << &reverse - ways;
        EXPECT_GE(game.body("c")->path_speed, 0);
    }
}

TEST_F(Paths, AWaypointIsAsEasyToHitFromAfar) {
    // Zooming about the waypoint keeps it at 530, 640 on the screen, so the tap lands 7 pixels
    // beside it.
    game.input().wheel({530, 640}, -30);
    game.tap(Point{537, 640});
    EXPECT_TRUE(selection.isTargetWaypoint());
}

TEST_F(Paths, ThoseOfJunkStayWithItUnderParallax) {
    game.apply("junkParallax", "0.5");
    game.drag(EMPTY_SPACE, EMPTY_SPACE + Point{-60, -40}, 2);
    const auto duck = game.body("duck");
    game.select("duck");
    // A point 100 above the duck on the screen must be stored 100 above it in the level, 200 - 100
    // = 100, although junk shifts differently from the view.
    game.addWaypoint(game.onScreen(duck) + Point{0, -100});
    EXPECT_THAT(duck->path_waypoints, ElementsAre(Point{660, 200}, Point{660, 100}));
}

}  // namespace
}  // namespace voidhop
