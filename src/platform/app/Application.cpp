/*
 * Owns the frame loop: wait for the beat, take in events, step the program, draw. step works
 * without a window, so frames can be run with nothing on screen, while render throws without one.
 * openWindow has to come before run, which uses the window unchecked.
 */
#include "platform/app/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/Device.h"
#include "platform/app/Window.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Scene.h"
#include "platform/render/Renderer.h"

namespace voidhop {

Application::Application() : stage_(std::make_shared<Stage>()), input_(*stage_) {}

Application::~Application() {
    // The body runs before the members are destroyed, so the scene is disposed of while the
    // renderer and the window still exist.
    if (gpu::Scene* scene = gpu::Scene::current()) scene->dispose();
}

void Application::openWindow(const std::string& title, const std::shared_ptr<BitmapData>& icon) {
    Device::keepFreedMemory();
    window_ = std::make_unique<Window>(title, icon.get(), toInt(stage_->stageWidth()),
                                       toInt(stage_->stageHeight()));
    renderer_ = std::make_unique<Renderer>();
}

void Application::resizeWindow(int width, int height) {
    if (window_) window_->resize(width, height);
    // The stage takes its new size even when there is no window.
    const Point size = ScreenLayout::forWindow(width, height).stageSize;
    stage_->setSize(size.x, size.y);
}

void Application::run() {
    while (true) {
        const double frameMs = awaitFrame();
        if (!window_->pumpEvents(*stage_, input_)) return;
        step(frameMs);
        // A hidden window saves the drawing only; the game goes on.
        if (!window_->hidden()) draw();
    }
}

// Each due time is counted from the last one and not from now, so small delays do not add up. At
// 25 frames a second, a frame due at 1040 but begun at 1050 is not slept for, and the next is
// still due at 1080. Begun at 1100, it is 60 late, more than a frame's 40, so it counts as 100
// long and the beat restarts there.
double Application::awaitFrame() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double now = Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    // The lower bound keeps a frame rate of zero from dividing by zero; no frame is planned longer
    // than a second.
    const double frameMs = 1000 / std::max(stage_->frameRate, 1.0);
    frameDueMs_ = frameDueMs_ ? *frameDueMs_ + frameMs : now;

    const double late = now - *frameDueMs_;
    if (late > frameMs) {
        // Too far behind to catch up unnoticed, so this frame is simply a long one.
        frameDueMs_ = now;
        return frameMs + late;
    }
    // A negative time, when the frame is already late, returns at once.
    std::this_thread::sleep_for(Milliseconds(-late));
    return frameMs;
}

void Application::step(double ms) {
    if (window_) window_->follow(*stage_, input_);
    input_.flush();
    // Timers fire here, before the stage's frame, so the clips already see what the callbacks
    // changed.
    Clock::advance(ms);
    if (gpu::Scene* scene = gpu::Scene::current()) scene->advanceTime(ms / 1000);
    stage_->runFrame();
    // What a level frees as it goes, finished sounds' decoders among it, would otherwise stay
    // with the program until the level ends; the frames in between need far less of it.
    constexpr double RETURN_FREED_MEMORY_EVERY_MS = 1000;
    if (Clock::hasPassed(freedMemoryReturnedMs_, RETURN_FREED_MEMORY_EVERY_MS)) {
        freedMemoryReturnedMs_ = Clock::now();
        Device::releaseMemory();
    }
}

void Application::render() {
    if (!window_) throw std::logic_error("drawing needs a window");
    renderer_->drawFrame(window_->layout(), gpu::Scene::current(), *stage_);
}

void Application::draw() {
    render();
    window_->present();
}

std::shared_ptr<BitmapData> Application::screenshot() {
    render();
    // Read without presenting first, because a GL back buffer's contents are undefined after a
    // swap.
    return renderer_->readPixels();
}

int Application::drawCalls() const {
    return renderer_ ? renderer_->drawCalls() : 0;
}

void Application::setDrawCallMerging(bool on) {
    if (renderer_) renderer_->setDrawCallMerging(on);
}

}  // namespace voidhop
