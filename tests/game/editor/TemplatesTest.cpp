/*
 * Checks the editor's palette: the two template lists, the keys that open them and step through
 * them, and the placing of bodies from them. The keys V and J open the lists of objects and of
 * junk, and the arrows change the brush's template within the open one. The ship is a template too
 * but is in neither list, so the loops and counts leave it out.
 */
#include <set>

#include "game/editor/Workshop.h"
#include "game/model/BodyFactory.h"

namespace voidhop {
namespace {

using Templates = Workshop;

// Parallax, zoom and a pan are set up first, so that stage and level points differ and junk is
// shifted differently from bodies.
TEST_F(Templates, EachButTheShipIsPlacedUnderThePointerFromItsList) {
    game.apply("junkParallax", "0.7");
    game.input().wheel({300, 700}, -3);
    game.drag(EMPTY_SPACE, EMPTY_SPACE + Point{-50, -20}, 2);
    for (const auto& [name, sample] : BodyFactory::getTemplateBodies()) {
        if (sample->kind == BodyKind::SHIP) continue;
        const auto placed = game.place(name, {500, 400});
        EXPECT_EQ(placed->template_, name);
        EXPECT_LT((game.onScreen(placed) - Point{500, 400}).length(), 1) << name;

        game.tap(Point{500, 400});
        // Junk skips the pick-up check and stays. Any other body is deleted, so that the next
        // template's tap at this point cannot pick it up instead.
        if (sample->kind == BodyKind::JUNK) continue;
        ASSERT_EQ(selection.currentEditBody(), placed) << name << " cannot be picked up";
        game.pressKey(key::DELETE);
    }
}

TEST_F(Templates, TheArrowsGoRoundAGroupThatHoldsNoShip) {
    std::set<std::string> seen;
    for (const int group : {'V', 'J'}) {
        game.pressKey(group);
        const auto first = editor.palette->getBrushTemplate();
        std::optional<std::string> last;
        // The loop ends only because the arrows wrap round to the first template. One step left
        // from there must then reach the last one seen.
        do {
            last = editor.palette->getBrushTemplate();
            seen.insert(*last);
            EXPECT_EQ(BodyFactory::getDefaultBody(*last)->kind == BodyKind::JUNK, group == 'J');
            game.pressKey(key::RIGHT);
        } while (editor.palette->getBrushTemplate() != first);
        game.pressKey(key::LEFT);
        EXPECT_EQ(editor.palette->getBrushTemplate(), last);
    }
    EXPECT_EQ(seen.size(), BodyFactory::getTemplateBodies().size() - 1);
    EXPECT_FALSE(seen.contains("ship"));
}

TEST_F(Templates, AtMostOneListIsShown) {
    const auto lists = game.findAll<ToolBodyList>();
    // The key of the open list closes it, the other list's key swaps the two, and B closes
    // whichever is open.
    for (const auto& [keyCode, objects, junk] : {std::tuple{'V', true, false},
                                                 {'J', false, true},
                                                 {'J', false, false},
                                                 {'V', true, false},
                                                 {'B', false, false}}) {
        game.pressKey(keyCode);
        EXPECT_EQ(lists[0]->visible, objects);
        EXPECT_EQ(lists[1]->visible, junk);
    }
}

TEST_F(Templates, TheBrushPlacesNothingByAPanOrUnderAWindow) {
    const auto count = game.bodies().size();
    game.pressKey('B');
    game.pressKey('V');
    game.tap(Point{500, 70});
    game.tap(Point{900, 700});
    // With the brush active, a drag that starts on b pans the view: b keeps its level x of 400 but
    // appears at 450.
    game.drag({400, 350}, {450, 350}, 2);
    EXPECT_EQ(game.bodies().size(), count);
    EXPECT_EQ(game.body("b")->x, 400);
    EXPECT_EQ(game.onScreen(game.body("b")).x, 450);
}

}  // namespace
}  // namespace voidhop
