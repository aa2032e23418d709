#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/display/InputEvents.h"

namespace voidhop {

class Stage;

/// Turns fingers, the mouse and keys into events of the display list and touches of the GPU scene.
/// The window feeds it, and so do tests. Positions are stage pixels.
///
/// A press on a display-list control stays there; any other also goes to the GPU scene. Whoever
/// got the press gets the moves and the release.
class Input {
public:
    /// The mouse is one finger, and the only one that can hover.
    static constexpr long MOUSE = -1;

    explicit Input(Stage& stage) : stage_(stage) {}

    void press(Point at, long finger = MOUSE);
    /// Moves are merged: only the last before the next frame, press or release is told.
    void move(Point to, long finger = MOUSE);
    void release(Point at, long finger = MOUSE);
    /// A notch away from the user is +3.
    void wheel(Point at, int delta);

    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void type(std::string_view text);

    /// Tells the merged moves, and what now lies under a resting mouse.
    void flush();
    /// The mouse has left the window. A drag goes on regardless.
    void leave();
    /// Lifts every finger without a click, as when the window loses the focus.
    void releaseAll();

    Point pointer() const { return pointer_; }
    bool wantsHandCursor() const;

private:
    struct Finger {
        Point position;
        /// What it pressed on the display list, if it drives the pointer.
        std::weak_ptr<DisplayObject> pressed;
        bool touchesScene = false;
    };

    void deliverMoves();
    void lift(Point at, long finger, bool mayClick);
    void click(const std::shared_ptr<DisplayObject>& target);
    void hover(const std::shared_ptr<DisplayObject>& target);
    void send(EventType<PointerEvent> type, std::shared_ptr<DisplayObject> target, int delta = 0);
    void send(KeyEvent event);
    std::shared_ptr<DisplayObject> targetAt(Point at) const;

    Stage& stage_;
    std::map<long, Finger> fingers_;
    std::map<long, Point> pendingMoves_;
    /// The display list knows one pointer; this finger drives it.
    std::optional<long> pointerFinger_;
    Point pointer_;
    bool mouseHovers_ = false;
    bool shiftDown_ = false;
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<DisplayObject> lastClicked_;
    double lastClickMs_ = 0;
};

}  // namespace voidhop
