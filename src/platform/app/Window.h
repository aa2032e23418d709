#pragma once

#include <memory>
#include <string>

#include "platform/render/ScreenLayout.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace voidhop {

class BitmapData;
class Input;
class Stage;

/// The system window with its GL context, and the translation of the system's events.
class Window {
public:
    /// Throws `std::runtime_error` with a line for the user.
    Window(const std::string& title, const BitmapData* icon, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands the waiting events on. False once the program is asked to end.
    bool pumpEvents(Stage& stage, Input& input);
    /// Makes the size, the full-screen state and the cursor agree with the stage.
    void follow(Stage& stage, const Input& input);

    void resize(int width, int height);
    ScreenLayout layout() const;
    bool hidden() const;
    void present();

private:
    void create(const std::string& title, int width, int height);
    void close();
    void handlePointer(const SDL_Event& event, Input& input) const;
    void handleLifecycle(const SDL_Event& event, Stage& stage, Input& input);
    /// From a fraction of the window's width and height.
    Point toStage(Point fraction) const;
    Point mouseToStage(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
    bool fullScreen_ = false;
    bool active_ = true;
};

}  // namespace voidhop
