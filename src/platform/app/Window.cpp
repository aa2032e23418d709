/*
 * Opens SDL's video system and a window with an OpenGL ES 3 context, then carries state both ways
 * between the system and the stage. Events come in through `pumpEvents`, which turns positions
 * into stage pixels and passes them to `Input`. In the other direction `follow` applies the
 * stage's wishes for full screen and cursor, and gives the stage the size that results. The
 * constructor's order matters: hints before SDL starts, attributes before the window, and the swap
 * interval once a context is current.
 */
#include "platform/app/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/app/Input.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Unloading it takes its globals along, and whatever
// they point to would be reported as a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

// Under X11, SDL leaves a buffer of the message bus's library behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// Keeps the checker from listing the suppression above at exit each time it has matched.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The leak checker's record of the drivers' thread-local blocks goes stale here, and walking it
// at exit crashes the checker itself; it scans the threads' memory well enough without.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace voidhop {
namespace {

constexpr int WHEEL_DELTA_PER_NOTCH = 3;

// Needs the video system running, since the driver's name is null before that.
bool hasNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// A relative socket name is looked up in the runtime directory, so without that directory only an
// absolute path can lead to a compositor. "wayland-0" alone therefore gives false,
// "/tmp/wayland-0" true.
bool mayHaveWayland() {
    const char* const socket = SDL_getenv("WAYLAND_DISPLAY");
    return SDL_getenv("XDG_RUNTIME_DIR") || (socket && socket[0] == '/');
}

// SDL reads these when it creates the window and the context, so later changes would not reach
// them.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto size :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(size, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Waiting for the display avoids tearing, but one that is too slow would hold the game back.
void chooseSwapInterval(SDL_Window* window) {
    // Stays zeroed if the query fails. A rate of 0 means unknown and keeps the waiting on; 30 Hz
    // turns it off, 60 Hz leaves it on.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    const bool slow = mode.refresh_rate > 0 && mode.refresh_rate <= Clock::FRAME_RATE;
    SDL_GL_SetSwapInterval(slow ? 0 : 1);
}

void setIcon(SDL_Window* window, const BitmapData& icon) {
    // The surface only borrows these pixels, so they have to live until it is freed. The window
    // keeps a copy of its own.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) pixels.push_back(icon.pixel(x, y));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// 0 for a key that nothing in the game can use.
int keyCode(const SDL_Keysym& symbol) {
    static const std::map<SDL_Keycode, int> NAMED{{SDLK_BACKSPACE, key::BACKSPACE},
                                                  {SDLK_TAB, key::TAB},
                                                  {SDLK_RETURN, key::ENTER},
                                                  {SDLK_KP_ENTER, key::ENTER},
                                                  {SDLK_LSHIFT, key::SHIFT},
                                                  {SDLK_RSHIFT, key::SHIFT},
                                                  {SDLK_ESCAPE, key::BACK},
                                                  {SDLK_AC_BACK, key::BACK},
                                                  {SDLK_SPACE, key::SPACE},
                                                  {SDLK_PAGEUP, key::PAGE_UP},
                                                  {SDLK_PAGEDOWN, key::PAGE_DOWN},
                                                  {SDLK_END, key::END},
                                                  {SDLK_HOME, key::HOME},
                                                  {SDLK_LEFT, key::LEFT},
                                                  {SDLK_UP, key::UP},
                                                  {SDLK_RIGHT, key::RIGHT},
                                                  {SDLK_DOWN, key::DOWN},
                                                  {SDLK_DELETE, key::DELETE}};
    // By its place, since many layouts have no back-quote there.
    if (symbol.scancode == SDL_SCANCODE_GRAVE) return key::BACKQUOTE;
    if (const auto named = NAMED.find(symbol.sym); named != NAMED.end()) return named->second;
    // Letters count as capitals whatever the shift key does: 'a', 97, becomes 65, while '7' stays
    // 55. The bound keeps other scripts and SDL's large codes for special keys away from the
    // character test.
    return symbol.sym < 128 && SDL_isalnum(symbol.sym) ? SDL_toupper(symbol.sym) : 0;
}

void handleKey(const SDL_Event& event, Input& input) {
    if (event.type == SDL_TEXTINPUT) return input.type(event.text.text);
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const int code = keyCode(event.key.keysym);
    // Held a moment too long, it would go back again and again.
    if (code == key::BACK && event.key.repeat) return;
    // Repeats of the other keys pass through as further presses, without a release in between.
    if (code != 0) event.type == SDL_KEYDOWN ? input.keyDown(code) : input.keyUp(code);
}

}  // namespace

Window::Window(const std::string& title, const BitmapData* icon, int width, int height) {
    // Fingers and the mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Takes the context from EGL, where SDL would otherwise prefer GLX on X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Stops SDL from asking the window manager to switch compositing off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
    // An empty variable counts as not asked. The answer is used twice: to narrow the list of
    // drivers, and to accept a driver without a display only if it was requested.
    const bool driverWasAsked = driver && *driver;
    if (!driverWasAsked && !mayHaveWayland()) {
        // Its library would complain on standard error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    try {
        // SDL falls back to a driver without a display by itself.
        if (hasNoDisplay() && !driverWasAsked) throw std::runtime_error("there is no display");
        requestContext();
        create(title, width, height);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so whatever has been
        // opened so far is closed here.
        close();
        throw;
    }
    if (icon) setIcon(window_, *icon);
    SDL_SetWindowMinimumSize(window_, 320, 240);
    chooseSwapInterval(window_);
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

// Serves the constructor and `resize`. A context that already exists is kept and bound to the new
// window, so that the textures and other objects in it survive.
void Window::create(const std::string& title, int width, int height) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ && !context_) context_ = SDL_GL_CreateContext(window_);
    if (!window_ || !context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        throw std::runtime_error(std::string("cannot start OpenGL ES 3: ") + SDL_GetError());
    }
}

Window::~Window() {
    close();
}

// Copes with a window that is only half made, but does not clear the pointers, so it may run only
// once: from the destructor or from the failing constructor. The video system must have started,
// which is why the constructor's first throw stands outside its `try`.
void Window::close() {
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::resize(int width, int height) {
    if (!hasNoDisplay()) return SDL_SetWindowSize(window_, width, height);
    // An offscreen surface keeps the size it was made with.
    SDL_Window* const former = window_;
    create(SDL_GetWindowTitle(former), width, height);
    // Only now, when the context is current on the new window and the title has been copied out of
    // the former one.
    SDL_DestroyWindow(former);
}

// Measured in real pixels, which on a dense display are more than the window's own units.
ScreenLayout Window::layout() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return ScreenLayout::forWindow(width, height);
}

bool Window::hidden() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::follow(Stage& stage, const Input& input) {
    // Remembers the new state while comparing it with the old, so the system is asked only when
    // the stage's wish has changed.
    const bool switched = std::exchange(fullScreen_, stage.fullScreen) != stage.fullScreen;
    if (switched) SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);

    const Point size = layout().stageSize;
    if (size != Point{stage.stageWidth(), stage.stageHeight()}) {
        stage.setSize(size.x, size.y);
    } else if (switched) {
        // Listeners hear of the switch even when it leaves the stage's size as it was.
        stage.resized.dispatch();
    }

    SDL_ShowCursor(stage.showsPointer ? SDL_ENABLE : SDL_DISABLE);
    SDL_Cursor* cursor = input.wantsHandCursor() ? handCursor_ : SDL_GetDefaultCursor();
    // Null if the system could not provide the cursor; the present one then stays.
    if (cursor && cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

// Each event is offered to all three handlers, and each ignores the types that are not its own. A
// request to quit leaves the rest of the queue unread.
bool Window::pumpEvents(Stage& stage, Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL turns SIGINT and SIGTERM into this as well.
        if (event.type == SDL_QUIT) return false;
        handlePointer(event, input);
        handleKey(event, input);
        handleLifecycle(event, stage, input);
    }
    return true;
}

void Window::handlePointer(const SDL_Event& event, Input& input) const {
    // These two read members of a union, so each may be called only in the cases whose event type
    // fills that member.
    const auto mouse = [&] { return mouseToStage(event.button.x, event.button.y); };
    const auto finger = [&] { return toStage({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.move(mouseToStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.press(mouse());
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.release(mouse());
            return;
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has no vertical part and is dropped. Two notches away from
            // the user arrive as 2 and are passed on as 6.
            if (event.wheel.y == 0) return;
            return input.wheel(mouseToStage(event.wheel.mouseX, event.wheel.mouseY),
                               event.wheel.y * WHEEL_DELTA_PER_NOTCH);
        case SDL_FINGERDOWN: return input.press(finger(), event.tfinger.fingerId);
        case SDL_FINGERMOTION: return input.move(finger(), event.tfinger.fingerId);
        case SDL_FINGERUP: return input.release(finger(), event.tfinger.fingerId);
    }
}

void Window::handleLifecycle(const SDL_Event& event, Stage& stage, Input& input) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
    if (change == SDL_WINDOWEVENT_LEAVE) input.leave();
    // The new display may have a different refresh rate.
    if (change == SDL_WINDOWEVENT_DISPLAY_CHANGED) chooseSwapInterval(window_);

    const bool leaves =
        change == SDL_WINDOWEVENT_FOCUS_LOST || event.type == SDL_APP_WILLENTERBACKGROUND;
    const bool returns =
        change == SDL_WINDOWEVENT_FOCUS_GAINED || event.type == SDL_APP_DIDENTERFOREGROUND;
    // Losing the focus and going into the background can both be reported for one departure;
    // `active_` lets only the first count. The fingers are lifted before the stage hears of it, so
    // its listeners find no press still going on.
    if (leaves && std::exchange(active_, false)) {
        input.releaseAll();
        stage.deactivated.dispatch();
    }
    // `active_` starts out true, so the first focus after opening the window is not announced.
    if (returns && !std::exchange(active_, true)) stage.activated.dispatch();
}

// Scales the fraction to drawable pixels and then undoes the stage's own placement on the screen.
// With a screen 800 pixels wide, 0.5 becomes pixel 400 before the inverse is applied.
Point Window::toStage(Point fraction) const {
    const ScreenLayout screen = layout();
    return screen.stageToPixels().inverted().apply(
        {fraction.x * screen.width, fraction.y * screen.height});
}

// The mouse is reported in window units, not pixels, so it goes through a fraction as fingers do.
// In a window 400 units wide with 800 pixels, x = 100 becomes 0.25 and then pixel 200.
Point Window::mouseToStage(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return toStage({static_cast<double>(x) / width, static_cast<double>(y) / height});
}

}  // namespace voidhop
