/*
 * Pushes hand-made SDL events through the real application loop and compares what listeners on the
 * stage hear with the expected texts. A test attaches its listeners first and then runs the loop,
 * which returns on the quit event or a termination signal. Pointer and focus listeners write into
 * one shared list, so their order relative to each other is checked too.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>

#include "platform/app/Application.h"
#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace voidhop {
namespace {

using testing::ElementsAre;

SDL_Event windowEvent(SDL_WindowEventID change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
}

SDL_Event mouseButton(SDL_EventType type, int x, int y) {
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event keyDown(SDL_Keycode key, bool repeat) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
}

/// The real frame loop, fed with the system's events.
struct WindowTest : testing::Test {
    WindowTest() { app.openWindow("test"); }

    // The quit event goes in last, so that app.run() returns after the others. SDL copies each
    // pushed event, so the vector need not outlive the call.
    void runThrough(std::vector<SDL_Event> events) {
        events.push_back({.type = SDL_QUIT});
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        app.run();
    }

    void listen(DisplayObject& object, std::initializer_list<EventType<PointerEvent>> types) {
        for (const auto type : types) {
            listeners += object.on(type, [this](const PointerEvent& event) {
                heard.push_back(event.type + ' ' + numberText(std::round(event.position.x)) + ',' +
                                numberText(std::round(event.position.y)));
            });
        }
    }

    Application app;
    Stage& stage = app.stage();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the list and the stage that the listeners use
    // still exist.
    Connections listeners;
};

TEST_F(WindowTest, MapsTheMouseAndFingersThroughScaleAndBars) {
    // The expected numbers mean a scale of one half and a bar of 100 pixels on top: y 110 gives
    // (110 - 100) * 2 = 20. Finger positions are fractions of the window, so x is 0.25 * 512 * 2 =
    // 256 and y is (0.5 * 584 - 100) * 2 = 384.
    app.resizeWindow(512, 584);
    listen(stage, {PointerEvent::PRESS, PointerEvent::RELEASE});
    runThrough({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 110),
                mouseButton(SDL_MOUSEBUTTONUP, -10, 90),
                {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.5f}}});
    EXPECT_THAT(heard, ElementsAre("press 20,20", "release -20,-20", "press 256,384"));
}

TEST_F(WindowTest, LosingTheFocusLiftsFingersWithoutAClickAndLeavingEndsTheHover) {
    const auto button = stage.add<Sprite>();
    button->graphics.fill(Path2D::rect({0, 0, 50, 50}), {0});
    listen(*button, {PointerEvent::RELEASE, PointerEvent::CLICK, PointerEvent::OUT});
    listeners += stage.deactivated.add([this] { heard.push_back("deactivated"); });
    listeners += stage.activated.add([this] { heard.push_back("activated"); });

    // The press is still held when the focus goes, so it must end in a release but no click. The
    // hover outlasts the focus and ends only when the mouse leaves.
    runThrough({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_LEAVE)});
    EXPECT_THAT(heard, ElementsAre("release 1,1", "deactivated", "activated", "out 1,1"));
}

TEST_F(WindowTest, HeldKeysRepeatButBackDoesNot) {
    std::vector<int> keys;
    listeners += stage.on(KeyEvent::DOWN, [&](KeyEvent& event) { keys.push_back(event.keyCode); });
    runThrough({keyDown(SDLK_ESCAPE, false), keyDown(SDLK_ESCAPE, true), keyDown(SDLK_a, true)});
    EXPECT_THAT(keys, ElementsAre(key::BACK, 'A'));
}

TEST_F(WindowTest, FramesThatThrowDoNotRushAndATerminationSignalEndsTheLoop) {
    constexpr int FRAMES = 4;
    listeners += stage.enterFrame.add([] { throw std::runtime_error("every frame"); });
    const auto start = std::chrono::steady_clock::now();
    // The first frame need not wait, so four frames are only sure to take three frame times. The
    // throwing listener stays attached, so the run after the signal must return without an
    // exception reaching the test.
    for (int frame = 0; frame < FRAMES; ++frame) EXPECT_THROW(app.run(), std::runtime_error);
    std::raise(SIGTERM);
    app.run();

    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    EXPECT_GT(took.count(), (FRAMES - 1) * Clock::FRAME_MS);
}

}  // namespace
}  // namespace voidhop
