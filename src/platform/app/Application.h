#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/app/Clock.h"
#include "platform/app/Input.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace voidhop {

class Renderer;
class Window;

/// The running program: its stage, its input, its window and the frame loop that drives them.
class Application {
public:
    Application();
    ~Application();

    Stage& stage() { return *stage_; }
    Input& input() { return input_; }

    /// Throws `std::runtime_error` with a line for the user when there is no display or no GL.
    /// Everything but drawing works without a window.
    void openWindow(const std::string& title, const std::shared_ptr<BitmapData>& icon = nullptr);

    /// As if the user had dragged the window to that many pixels.
    void resizeWindow(int width, int height);

    /// Runs frames at the stage's frame rate until the window is closed or a signal asks to end.
    /// Called again after a frame has thrown, it keeps to the same beat.
    void run();

    /// One frame without the drawing: input, timers and tweens, clips, then the frame event.
    void step(double ms = Clock::FRAME_MS);

    /// Draws the GPU scene and the display list over it, and shows the result.
    void draw();

    /// Draws likewise and reads the window's pixels back.
    std::shared_ptr<BitmapData> screenshot();

    /// GL draw calls of the last frame drawn.
    int drawCalls() const;
    /// On by default. Off, a picture never joins a draw call past another one, which is the
    /// picture and the cost that the merged calls are measured against.
    void setDrawCallMerging(bool on);

private:
    /// Sleeps until the next frame is due, and gives its length.
    double awaitFrame();
    void render();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Stage> stage_;
    Input input_;
    /// On the system's steady clock; none before the first frame.
    std::optional<double> frameDueMs_;
    double freedMemoryReturnedMs_ = 0;
};

}  // namespace voidhop
