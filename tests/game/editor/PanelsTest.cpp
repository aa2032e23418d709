/*
 * Tests the editor's bars of text rows, one for the selected object and one for the level, through
 * taps, keys and typed text. The tests fill rows in, apply them or leave them pending, and then
 * compare the row texts, the scene and the JSON that saving returns. They also cover the points
 * where the bars meet the rest of the editor: keyboard focus against shortcuts, the copied camera
 * view and the frame that can be sized by rows or by handles.
 */
#include "game/editor/Workshop.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/view/components/Overlays.h"

namespace voidhop {
namespace {

using testing::ElementsAre;

struct Panels : Workshop {
    // Picks the rows of one bar out of all text inputs in the game. Hidden rows are left out, and
    // the tests compare the order in which findAll meets them too.
    Names keysOf(PropertyBar& panel) {
        Names keys;
        for (TextInput* input : game.findAll<TextInput>()) {
            if (input->isShown() && panel.contains(*input)) keys.push_back(input->name);
        }
        return keys;
    }
};

TEST_F(Panels, ThePanelsListWhatADesignerMayChange) {
    game.select("c");
    EXPECT_EQ(editor.propertyBar->title(), "asteroid11");
    EXPECT_THAT(keysOf(*editor.propertyBar),
                ElementsAre("angle", "bonusFuel", "bonusTime", "gravityReach", "level", "lowOrbit",
                            "maxOrbitalSpeed", "orbitalAcceleration", "path_smooth", "path_speed",
                            "path_type", "rotationSpeed", "skin", "x", "y"));
    EXPECT_THAT(
        keysOf(*editor.levelBar),
        ElementsAre("borderLeft", "borderTop", "borderWidth", "borderHeight", "maxEngineVelocity",
                    "engineAcceleration", "spaceDragDeceleration", "fuelTotal", "fuelInitPercent",
                    "fuelBurnRate", "oxygenTotal", "silverTime", "goldTime", "silverCheckpoints",
                    "goldCheckpoints", "backgroundSkin", "backgroundParallax", "junkParallax",
                    "cameraX", "cameraY", "cameraZoom"));
}

TEST_F(Panels, WhatNoLevelCouldStoreIsRefused) {
    // Taken before any input, so the comparison below shows that refused texts left no trace
    // anywhere in the level.
    const Json before = game.save();
    game.select("b");
    // These are a word, values that are not finite, a number beyond the range of a double (1e999),
    // a finite one that is far too large, and a decimal comma.
    for (const char* text : {"lots", "NaN", "Infinity", "1e999", "-1e308", "1,5"}) {
        SCOPED_TRACE(text);
        game.apply("x", text);
        game.apply("fuelTotal", text);
        EXPECT_EQ(game.row("x").text(), "400");
        EXPECT_EQ(game.row("fuelTotal").text(), "100");
    }
    game.apply("borderWidth", "1e16");
    // Filled in but not applied. Saving takes pending rows along, so it has to refuse this one by
    // itself.
    game.fillIn("goldTime", "soon");
    EXPECT_EQ(game.save(), before);

    // An empty text is not refused but stored as 0.
    game.apply("fuelTotal", "");
    EXPECT_EQ(game.save()["settings"]["fuelTotal"], 0);
}

TEST(ExtremeNumbers, BreakNeitherTheEditorNorATrial) {
    EditedGame game(Workshop::writeWorkshop(), /*window=*/true);
    for (const char* templateName : {"asteroid_fuel_big", "comet1", "dustfield1"}) {
        for (const char* number : {"0", "-7", "1e9", "1e15", "1e150", "1e300"}) {
            SCOPED_TRACE(std::string(templateName) + " " + number);
            game.place(templateName, {560, 300});
            game.tap(Point{560, 300});
            game.push("Add waypoint");
            for (TextInput* input : game.findAll<TextInput>()) {
                // x and y keep their values, so the body stays where it was placed.
                const bool isPosition = input->name == "x" || input->name == "y";
                if (input->isShown() && !isPosition) input->setText(number);
            }
            game.tap(game.editor().propertyBar->applyButton());
            game.tap(game.editor().levelBar->applyButton());
            // The first Space starts a trial and the second ends it. The screenshot before each
            // press draws the edited scene first and the running trial second.
            for (int twice = 0; twice < 2; ++twice) {
                game.screenshot();
                game.pressKey(key::SPACE);
            }
            ASSERT_FALSE(game.editor().timeRunning());
            // Index 4 is the body just placed, behind a, b, ship and c. Deleting it keeps the
            // index right for the next round.
            game.get<EditDeleteBodySig>().dispatch({game.bodies().at(4)});
        }
    }
}

TEST_F(Panels, TabWalksTheRowsAndEnterApplies) {
    game.select("b");
    game.fillIn("x", "410");
    // Tab goes from x to y, and the one Enter then applies both rows.
    game.pressKey(key::TAB);
    game.type("360");
    game.pressKey(key::ENTER);
    EXPECT_EQ(game.onScreen(game.body("b")), (Point{410, 360}));
    EXPECT_FALSE(editor.hasPropertyBarFocus());

    // Save and copyCam have the same indices as the first two rows.
    game.tap(game.row("angle"));
    for (const std::string& key : keysOf(*editor.propertyBar)) {
        EXPECT_TRUE(game.row(key).hasFocus()) << key;
        game.pressKey(key::TAB);
    }
    // Behind the last row comes the apply button, and from there the focus crosses over to the
    // first row of the level bar.
    EXPECT_TRUE(editor.getPropertyApplyButton().hasFocus());
    game.pressKey(key::TAB);
    EXPECT_TRUE(game.row("borderLeft").hasFocus());
}

TEST_F(Panels, RowsNotYetAppliedAreTriedAndSaved) {
    game.select("b");
    game.fillIn("oxygenTotal", "77");
    game.fillIn("lowOrbit", "55");
    // Back takes the focus off the row. Without it, Space would be typed into the text instead of
    // starting the trial.
    game.pressKey(key::BACK);
    game.pressKey(key::SPACE);
    game.pressKey(key::SPACE);
    game.select("b");
    // Left pending until the save, while the two rows above have already been through a trial.
    game.fillIn("x", "410");

    const Json saved = game.save();
    EXPECT_EQ(saved["settings"]["oxygenTotal"], 77);
    EXPECT_EQ(saved["bodies"][1]["lowOrbit"], 55);
    EXPECT_EQ(saved["bodies"][1]["x"], 410);
}

TEST_F(Panels, ShortcutsAreOffWhileARowHasTheFocus) {
    game.select("b");
    game.fillIn("skin", "bvjfr `");
    // Home moves the cursor to the front and Delete removes the b there, which turns "bvjfr `"
    // into "vjfr `". The selected body must survive that Delete.
    for (const int code : {key::HOME, key::DELETE, key::PAGE_UP}) game.pressKey(code);
    EXPECT_EQ(game.row("skin").text(), "vjfr `");
    EXPECT_THAT(drawnIn(game.scene().bodyLayer()), ElementsAre("a", "b", "ship", "c"));
    EXPECT_EQ(editor.toolType(), EditorView::TOOL_EDIT);
    EXPECT_FALSE(editor.timeRunning());
    EXPECT_FALSE(editor.palette->listWindow().visible);
    EXPECT_FALSE(game.find<ErrorView>().visible);

    game.pressKey(key::BACK);
    // The same key that was plain text in the row opens the error view once the focus is gone.
    game.pressKey(key::BACKQUOTE);
    EXPECT_TRUE(game.find<ErrorView>().visible);
}

TEST_F(Panels, TheSceneShowsANewBorderAndAResizedFieldAtOnce) {
    game.apply("borderWidth", "2000");
    EXPECT_EQ(game.scene().camera.border, (Rect{0, 0, 2000, 768}));

    const auto dust = game.place("dustfield1", {560, 300});
    game.tap(Point{560, 300});
    const double before = game.scene().getBodySprite(dust)->width();
    game.apply("width", "900");
    EXPECT_NEAR(game.scene().getBodySprite(dust)->width(), before + 500, 10);
}

TEST_F(Panels, CopyCamTakesTheViewThatATrialThenStartsWith) {
    game.apply("borderWidth", "4000");
    game.apply("borderHeight", "4000");
    game.drag(EMPTY_SPACE, EMPTY_SPACE + Point{-300, -200}, 2);
    game.input().wheel({512, 384}, -3);
    const double zoom = game.scene().camera.zoom();
    game.push("copyCam");

    const Json settings = game.save()["settings"];
    // Dragging by -300, -200 moves the view the other way, so its centre goes from 512, 384 to
    // 812, 584. The wheel is turned at the centre of the screen and therefore does not shift it.
    EXPECT_EQ(settings["cameraX"], 812);
    EXPECT_EQ(settings["cameraY"], 584);
    EXPECT_NEAR(settings["cameraZoom"], zoom, 1e-3);

    // Changes the zoom again, so the trial has to bring back the copied one.
    game.input().wheel({512, 384}, 3);
    game.pressKey(key::SPACE);
    EXPECT_NEAR(game.scene().camera.zoom(), zoom, 1e-3);
}

TEST_F(Panels, TheFrameIsSizedByItsRowsOrItsHandles) {
    const Frame& frame = game.find<Frame>();
    game.select("b");
    game.pressKey('F');
    EXPECT_THAT(keysOf(*editor.propertyBar), ElementsAre("width", "height", "visible"));
    EXPECT_FALSE(editor.propertyBar->secondaryButton()->visible);

    game.fillIn("width", "400");
    game.hover({500, 500});
    game.apply("height", "300");
    game.apply("height", "0");
    // The frame is centred on 512, 384, so at 400 by 300 its corner is at 312, 234; the refused
    // height of 0 has not moved it. Dragging the corner to 412, 309 leaves half sizes of 100 and
    // 75, which makes 200 by 150.
    game.drag({312, 234}, {412, 309}, 2);
    EXPECT_NEAR(frame.width(), 200, 1e-6);
    EXPECT_EQ(game.row("height").text(), "150");

    // The word true does not count as true in this row: it hides the frame, and 1 shows it again.
    game.apply("visible", "true");
    EXPECT_FALSE(frame.visible);
    game.apply("visible", "1");
    EXPECT_TRUE(frame.visible);

    game.pressKey('B');
    game.select("b");
    EXPECT_TRUE(editor.propertyBar->secondaryButton()->isShown());
}

}  // namespace
}  // namespace voidhop
