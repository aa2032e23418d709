/*
 * Drives the controls through the application's Input, as a user would, and checks their text,
 * focus, position and scrolling afterwards. The fixture puts controls on the stage with place(),
 * while drag(), click() and press() turn into pointer and key events in stage coordinates.
 * TransformToolTest builds on it with a layer at half scale, so that distances on the screen and
 * in the square's parent differ.
 */
#include <gmock/gmock.h>

#include "game/resources/BuiltInResources.h"
#include "harness/Recording.h"
#include "platform/app/Application.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/ScrollPane.h"
#include "platform/controls/TabOrder.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/TransformTool.h"
#include "platform/core/Numbers.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {
namespace {

struct ControlsTest : testing::Test {
    ControlsTest() { AssetLibrary::install(builtInResources()); }

    template <class T, class... Arguments>
    std::shared_ptr<T> place(const Rect& box, Arguments... arguments) {
        auto control = stage.add<T>(arguments...);
        control->setPosition(box.topLeft());
        control->setSize(box.width, box.height);
        return control;
    }

    // The pointer covers the whole way in a single move, so a control cannot count on steps in
    // between.
    void drag(Point from, Point to) {
        input.press(from);
        input.move(to);
        input.release(to);
    }

    void click(Point at) { drag(at, at); }

    // Only Shift is released at the end, and that even when it was not pressed.
    void press(std::initializer_list<int> keys, bool withShift = false) {
        if (withShift) input.keyDown(key::SHIFT);
        for (const int code : keys) input.keyDown(code);
        input.keyUp(key::SHIFT);
    }

    // Stands before the two references because they are bound to it. It also exists before the
    // constructor's body installs the resources.
    Application app;
    Stage& stage = app.stage();
    Input& input = app.input();
};

TEST_F(ControlsTest, AnInputEditsWholeCharacters) {
    const auto field = place<TextInput>({100, 100, 120, 18});
    field->setText("old");
    input.type("unheard");
    click({150, 109});
    // The click that gives the focus must leave "old" to be replaced by the typing, and the line
    // break must not get into the text.
    input.type("žluť\n");
    EXPECT_EQ(field->text(), "žluť");

    // BACKSPACE leaves "žlu", the second one does nothing at the start, DELETE leaves "lu", and
    // RIGHT puts the caret between the two letters. Letters of two bytes have to go as one.
    press({key::BACKSPACE, key::HOME, key::BACKSPACE, key::DELETE, key::RIGHT});
    input.type("é");
    EXPECT_EQ(field->text(), "léu");

    // Shift selects "lé", which "x" replaces. DELETE and RIGHT at the end must then change
    // nothing.
    press({key::LEFT, key::LEFT}, true);
    input.type("x");
    press({key::END, key::DELETE, key::RIGHT});
    input.type("!");
    EXPECT_EQ(field->text(), "xu!");
}

TEST_F(ControlsTest, ThePointerPlacesTheCaretAndSelectsInAScrolledText) {
    const auto field = place<TextInput>({100, 100, 60, 18});
    field->setText("0123456789012345678");
    click({130, 109});
    // The text is wider than the box, which ends at x = 160. The mark is expected after the last
    // character, so the field must be showing the end of its text by now.
    click({158, 109});
    input.type("!");
    EXPECT_EQ(field->text(), "0123456789012345678!");

    // HOME brings the start back into view and RIGHT moves the caret off it, so the selection
    // covers everything only if the press itself sets the caret to 0 and the move reaches past the
    // visible part.
    press({key::HOME, key::RIGHT});
    drag({104, 109}, {900, 109});
    input.type("all");
    EXPECT_EQ(field->text(), "all");
}

TEST_F(ControlsTest, TheFocusGoesWithEscapeAPressElsewhereOrHiding) {
    const auto field = place<TextInput>({100, 100, 120, 18});
    const std::function<void()> ways[] = {[&] { press({key::BACK}); },
                                          [&] {
                                              click({500, 500});
                                          },
                                          [&] { field->visible = false; }};
    // Hiding comes last because no step shows the field again for another click.
    for (const auto& leave : ways) {
        click({150, 109});
        ASSERT_TRUE(field->hasFocus());
        leave();
        input.type("x");
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->text(), "");
    }
}

TEST_F(ControlsTest, TabGoesRoundTheShownControlsByTheirIndex) {
    // Made before the controls, so it has to take in those added later.
    const TabOrder order(stage);
    const auto button = place<PushButton>({0, 0, 50, 18}, "Apply");
    const auto hidden = place<TextInput>({0, 20, 50, 18});
    const auto second = place<TextInput>({0, 40, 50, 18});
    const auto first = place<TextInput>({0, 60, 50, 18});
    first->tabIndex = 1, hidden->tabIndex = 2, second->tabIndex = 3, button->tabIndex = 30;
    hidden->visible = false;
    const Recording pushes(button->pushed);

    // With no focus yet, TAB goes to first and then to second, passing over the hidden field.
    // ENTER there must not push the button.
    press({key::TAB, key::TAB, key::ENTER});
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(pushes.size(), 0);
    // TAB reaches the button, ENTER pushes it, and the last TAB wraps from index 30 to index 1.
    // Shift then goes back over the same gap.
    press({key::TAB, key::ENTER, key::TAB});
    EXPECT_EQ(pushes.size(), 1);
    EXPECT_TRUE(first->hasFocus());
    press({key::TAB}, true);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(ControlsTest, AWindowIsDraggedByItsTitleBarAloneAndStaysInReach) {
    const auto window = place<ControlWindow>({100, 100, 200, 200}, "Level");
    // This press is 100 below the window's top, so outside the title bar, and must move nothing.
    // The next drag adds (30, 40).
    drag({150, 200}, {400, 400});
    drag({150, 110}, {180, 150});
    EXPECT_EQ(window->position(), (Point{130, 140}));

    // Followed freely, the pointer would take the window to (-550, -510). It must stop where 150
    // of its width of 200 is still in sight.
    drag({180, 150}, {-500, -500});
    EXPECT_EQ(window->position(), (Point{-50, 0}));

    window->draggable = false;
    drag({10, 10}, {300, 300});
    EXPECT_EQ(window->position(), (Point{-50, 0}));
}

TEST_F(ControlsTest, APaneScrollsToTheEndsOfItsRowAndNoFurther) {
    const auto pane = place<ScrollPane>({0, 0, 200, 100}, Color{});
    const auto row = pane->content().add<Sprite>();
    row->graphics.fill(Path2D::rect({0, 0, 800, 50}), Color{});
    pane->update();
    const auto scrolled = [&] { return -row->localToGlobal({}).x; };

    // The row is four times as wide as the pane, so 50 along the bar scrolls by 200. The furthest
    // is 800 - 200 = 600.
    drag({10, 95}, {60, 95});
    EXPECT_EQ(scrolled(), 200);
    click({199, 95});
    EXPECT_EQ(scrolled(), 600);
    input.wheel({50, 20}, 300);
    EXPECT_EQ(scrolled(), 0);

    input.wheel({50, 20}, -3);
    EXPECT_GT(scrolled(), 0);
    // The pane is now wider than its row, so the earlier scrolling has to be taken back.
    pane->setSize(900, 100);
    EXPECT_EQ(scrolled(), 0);
}

/// A square of 100 on the screen, centred on (300, 300), in a layer at half scale.
struct TransformToolTest : ControlsTest {
    TransformToolTest() {
        layer->setPosition({100, 100});
        layer->setScale(0.5);
        // On the screen this is 100 + 400 * 0.5 = 300, and the square reaches from 250 to 350.
        square->setPosition({400, 400});
        square->graphics.fill(Path2D::rect({-100, -100, 200, 200}), Color{});
    }

    std::shared_ptr<Container> layer = stage.add<Container>();
    std::shared_ptr<Sprite> square = layer->add<Sprite>();
    std::shared_ptr<TransformTool> tool = stage.add<TransformTool>();
    Recording<NoValue> finished{tool->transformed};
};

TEST_F(TransformToolTest, ThePressThatSelectsAlsoDragsButAClickMovesNothing) {
    const Connection select = square->on(PointerEvent::PRESS, [&] { tool->setTarget(square); });
    // A move of one pixel still counts as a click. The drag after it starts outside the square and
    // must not move it either.
    drag({310, 310}, {311, 311});
    drag({500, 500}, {600, 600});
    EXPECT_EQ(square->position(), (Point{400, 400}));
    EXPECT_EQ(finished.size(), 0);

    tool->setTarget(nullptr);
    // The screen distance (20, -5) is doubled in the layer at half scale, which gives (440, 390).
    drag({310, 310}, {330, 305});
    EXPECT_EQ(square->position(), (Point{440, 390}));
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(TransformToolTest, HandlesTurnAndScaleAboutTheOrigin) {
    tool->setTarget(square, TransformTool::Handles::ROTATE);
    // Seen from the centre, the corner goes from (50, -50) to (100, 100), a quarter turn.
    drag({350, 250}, {400, 400});
    EXPECT_NEAR(square->rotation, PI / 2, 1e-9);

    tool->setTarget(square, TransformTool::Handles::SCALE);
    tool->moveEnabled = false;
    drag({300, 300}, {320, 320});
    // The corner goes from 50 to 100 away from the centre on both axes, hence the factor 2.
    drag({350, 350}, {400, 400});
    EXPECT_NEAR(square->scaleX, 2, 1e-9);
    EXPECT_NEAR(square->scaleY, 2, 1e-9);
    EXPECT_EQ(square->position(), (Point{400, 400}));
}

TEST_F(TransformToolTest, AnObjectLargerThanTheStageKeepsItsHandlesInReach) {
    square->setScale(30);
    tool->setTarget(square, TransformTool::Handles::SCALE);
    // The real corners are 1500 from the centre, off the stage. A handle held at (7, 7) is 293
    // away and ends 150 away, so the scale becomes about 30 * 150 / 293 = 15.4.
    drag({7, 7}, {150, 150});
    EXPECT_LT(square->scaleX, 16);
}

}  // namespace
}  // namespace voidhop
