#pragma once

#include "platform/app/Clock.h"
#include "platform/display/Container.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

/// The root of the display list, and the program's view of its window. It is never scaled as far
/// as its content can tell, and its origin is the top-left corner.
class Stage : public Container {
public:
    static constexpr double HEIGHT = 768;
    static constexpr double MIN_WIDTH = 1024;
    static constexpr double MAX_WIDTH = 1792;

    Stage();
    ~Stage() override;

    /// The stage of the running `Application`; throws `std::logic_error` without one.
    static Stage& current();

    double stageWidth() const { return size_.x; }
    double stageHeight() const { return size_.y; }
    /// Sends `resized` if that is a new size.
    void setSize(double width, double height);

    double frameRate = Clock::FRAME_RATE;
    /// Whether this build offers full screen.
    bool allowsFullScreen = false;
    /// The window follows with the next frame, and `resized` is sent.
    bool fullScreen = false;
    bool showsPointer = true;
    /// Gets the key events first.
    std::weak_ptr<DisplayObject> focus;

    /// Asks for one `redraw` before the stage is next drawn.
    void invalidate() { invalid_ = true; }

    /// Every frame, whether the application is active or not.
    Signal<> enterFrame;
    Signal<> redraw;
    Signal<> resized;
    Signal<> activated;
    Signal<> deactivated;
    /// For each object that comes onto the display list or leaves it, parents first.
    Signal<DisplayObject*> objectAdded;
    Signal<DisplayObject*> objectRemoved;

    /// Moves the playing clips on, then sends `enterFrame` and, if asked for, `redraw`.
    void runFrame();

    Stage* stage() const override { return const_cast<Stage*>(this); }

private:
    Point size_{MIN_WIDTH, HEIGHT};
    bool invalid_ = false;
};

}  // namespace voidhop
