/*
 * Drives an Application with made-up presses, moves, releases and keys, and checks who receives
 * them: display sprites or a GPU scene on the same stage. The fixture records pointer events on
 * the panel in `heard` and touches on the scene's root in `touches`, so a test can also show that
 * one side got nothing. Both lists grow through a test unless cleared.
 */
#include <gmock/gmock.h>

#include "platform/app/Application.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Scene.h"

namespace voidhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The button covers x 100 to 200 and y 100 to 150, so this point is on it and the next is clear of
// it.
constexpr Point ON_BUTTON{150, 120};
constexpr Point ON_SCENE{600, 500};

/// A button in a panel, over a GPU scene.
struct InputTest : testing::Test {
    InputTest() {
        button->setPosition({100, 100});
        button->graphics.fill(Path2D::rect({0, 0, 100, 50}), {0, 0});
        for (const auto type : {PointerEvent::PRESS, PointerEvent::MOVE, PointerEvent::RELEASE,
                                PointerEvent::CLICK, PointerEvent::OVER, PointerEvent::OUT}) {
            listeners +=
                panel->on(type, [this](PointerEvent& event) { heard.push_back(event.type); });
        }
        scene.multitouch = true;
        scene.initialize();
        scene.start();
        app.step();
        listeners += scene.root()->on(gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& event) {
            touches.emplace_back(event.touch.phase, event.touches.size());
        });
    }

    void tap(Point at) {
        input.press(at);
        input.release(at);
    }

    Application app;
    Input& input = app.input();
    gpu::Scene scene{app.stage(), [] { return std::make_shared<gpu::Sprite>(); }};
    std::shared_ptr<Sprite> panel = app.stage().add<Sprite>();
    std::shared_ptr<Sprite> button = panel->add<Sprite>();
    std::vector<std::string> heard;
    std::vector<std::pair<gpu::Touch::Phase, int>> touches;
    // Declared last and so destroyed first, while the vectors its callbacks write to still exist.
    Connections listeners;
};

TEST_F(InputTest, AControlKeepsItsPressFromTheScene) {
    button->handCursor = true;
    tap(ON_BUTTON);
    // The press alone brings "over", with no move before it.
    EXPECT_THAT(heard, ElementsAre("over", "press", "release", "click"));
    EXPECT_THAT(touches, IsEmpty());
    EXPECT_TRUE(input.wantsHandCursor());
}

TEST_F(InputTest, WhoeverGotThePressGetsTheMergedMovesAndTheRelease) {
    input.press(ON_BUTTON);
    input.move(ON_SCENE);
    input.move({-50, -50});
    app.step();
    input.release({-50, -50});
    // Two moves before one step give a single "move", and a release away from the button gives no
    // "click".
    EXPECT_THAT(heard, ElementsAre("over", "press", "out", "move", "release"));

    heard.clear();
    input.press(ON_SCENE, 1);
    input.press({700, 500}, 2);
    input.move(ON_BUTTON, 2);
    input.release(ON_BUTTON, 2);
    input.releaseAll();
    using enum gpu::Touch::Phase;
    using Seen = std::pair<gpu::Touch::Phase, int>;
    // `touches` was not cleared, so this also shows that the first press never reached the scene.
    // Finger 2's move arrives before its release without a step, and a lifting finger still counts
    // in its own ENDED.
    EXPECT_THAT(touches, ElementsAre(Seen(BEGAN, 1), Seen(BEGAN, 2), Seen(MOVED, 2), Seen(ENDED, 2),
                                     Seen(ENDED, 1)));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, TheSwitchesDecideWhatTakesThePointer) {
    Stage& stage = app.stage();
    EXPECT_EQ(stage.pointerTargetAt(ON_BUTTON), button.get());
    panel->mouseEnabled = false;
    // Switching off the panel does not switch off its child.
    EXPECT_EQ(stage.pointerTargetAt(ON_BUTTON), button.get());
    button->mouseEnabled = false;
    EXPECT_EQ(stage.pointerTargetAt(ON_BUTTON), nullptr);
    panel->mouseEnabled = true;
    panel->mouseChildren = false;
    EXPECT_EQ(stage.pointerTargetAt(ON_BUTTON), panel.get());
    button->visible = false;
    // The panel draws nothing itself, so it was hit only through the button's shape.
    EXPECT_EQ(stage.pointerTargetAt(ON_BUTTON), nullptr);
}

TEST_F(InputTest, HitsFollowShapesTransformsAndMasks) {
    button->graphics.clear();
    button->graphics.fill(Path2D::circle({0, 0}, 50), {0});
    button->scaleX = 2;
    button->setRotationDegrees(90);
    EXPECT_NEAR(button->width(), 100, 1e-9);
    EXPECT_NEAR(button->height(), 200, 1e-9);
    // The circle is now an ellipse around (100, 100), reaching 50 across and 100 down. This point
    // is 95 down, so inside; (145, 195) is within the bounds but outside the curve.
    EXPECT_EQ(panel->hitTest({100, 195}), button.get());
    EXPECT_EQ(panel->hitTest({145, 195}), nullptr);

    const auto mask = panel->add<Sprite>();
    mask->graphics.fill(Path2D::rect({0, 0, 200, 100}), {0});
    button->setMask(mask);
    // The mask ends at y 100. At (100, 50) both shapes overlap, and the hit is the button, not the
    // mask.
    EXPECT_EQ(panel->hitTest({100, 195}), nullptr);
    EXPECT_EQ(panel->hitTest({100, 50}), button.get());
}

TEST_F(InputTest, AListenerMayTearDownWhatItListensOn) {
    const std::weak_ptr<Sprite> watched = button;
    listeners += button->on(PointerEvent::PRESS, [this] {
        app.stage().removeChildren();
        panel.reset();
        button.reset();
    });
    int releases = 0;
    listeners += app.stage().on(PointerEvent::RELEASE, [&] { ++releases; });
    tap(ON_BUTTON);
    // The panel still hears the press that tore it down, but the release reaches only the stage.
    EXPECT_THAT(heard, ElementsAre("over", "press"));
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(watched.expired());

    const auto quad = scene.root()->add<gpu::Quad>(1000, 700);
    listeners += quad->on(gpu::TouchEvent::TOUCH, [this] { scene.dispose(); });
    tap(ON_SCENE);
    EXPECT_EQ(touches.size(), 1u);
}

TEST_F(InputTest, AFingerThatLiftsWhileTheSceneIsStoppedIsForgotten) {
    input.press(ON_SCENE, 1);
    scene.stop();
    input.release(ON_SCENE, 1);
    scene.start();
    input.press(ON_SCENE, 2);
    // A count of 2 would mean that finger 1 was still held.
    EXPECT_THAT(touches.back(), testing::Pair(gpu::Touch::BEGAN, 1));
}

TEST_F(InputTest, KeysStartAtTheFocusAndCanBeConsumed) {
    std::vector<int> reachedStage;
    listeners +=
        app.stage().on(KeyEvent::DOWN, [&](KeyEvent& e) { reachedStage.push_back(e.keyCode); });
    listeners += button->on(KeyEvent::DOWN, [](KeyEvent& event) { event.stopPropagation(); });
    input.keyDown('A');
    app.stage().focus = button;
    input.keyDown('B');
    button->removeFromParent();
    input.keyDown('C');
    // 'A' has no focus to start at, 'B' is stopped at the button, and 'C' comes once the focused
    // button has left the stage.
    EXPECT_THAT(reachedStage, ElementsAre('A', 'C'));
}

}  // namespace
}  // namespace voidhop
