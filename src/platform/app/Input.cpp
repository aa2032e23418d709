/*
 * Pointer events, scene touches and key events start here, from the calls the window makes. Moves
 * only wait in `pendingMoves_`, and each call that presses, lifts, scrolls, leaves or flushes
 * delivers them first, so listeners hear things in the order in which they happened. One finger at
 * a time drives the display list's pointer, while others can still touch the GPU scene. Objects
 * are remembered by weak pointers, because a listener may remove or destroy them between a press
 * and its release.
 */
#include "platform/app/Input.h"

#include <utility>

#include "platform/display/Stage.h"
#include "platform/gpu/Scene.h"

namespace voidhop {
namespace {

constexpr double DOUBLE_CLICK_MS = 400;

void touchScene(long finger, gpu::Touch::Phase phase, Point at) {
    if (gpu::Scene* scene = gpu::Scene::current()) scene->touch(finger, phase, at);
}

}  // namespace

void Input::press(Point at, long finger) {
    // The window system can lose a release.
    if (fingers_.contains(finger)) lift(at, finger, false);
    // Has to come before the finger is recorded: a mouse move from before the press would
    // otherwise find the finger down and be told as a drag.
    deliverMoves();

    const auto target = targetAt(at);
    // `targetAt` answers with the stage when no control lies there, and just such a press belongs
    // to the scene as well.
    const bool touchesScene = target.get() == &stage_;
    const bool drivesPointer = !pointerFinger_;
    fingers_[finger] = {at, target, touchesScene};
    if (drivesPointer) {
        pointerFinger_ = finger;
        pointer_ = at;
        mouseHovers_ = finger == MOUSE;
        hover(target);
        send(PointerEvent::PRESS, target);
    }
    if (touchesScene) touchScene(finger, gpu::Touch::BEGAN, at);
}

void Input::move(Point to, long finger) {
    pendingMoves_[finger] = to;
}

void Input::release(Point at, long finger) {
    lift(at, finger, true);
}

// The common end of a release and of a cancelled press. A finger that is not down does nothing
// here beyond delivering the moves.
void Input::lift(Point at, long finger, bool mayClick) {
    deliverMoves();
    const auto entry = fingers_.extract(finger);
    if (!entry) return;
    if (entry.mapped().touchesScene) touchScene(finger, gpu::Touch::ENDED, at);
    if (pointerFinger_ != finger) return;

    // Cleared before the events go out, so that RELEASE already reports `buttonDown` as false.
    pointerFinger_.reset();
    pointer_ = at;
    const auto pressed = entry.mapped().pressed.lock();
    // Decided before RELEASE is sent, so that a listener that rearranges the display does not
    // change what counts as a click. `targetAt` never gives null, so a pressed object that has
    // died cannot match.
    const bool clicked = mayClick && pressed == targetAt(at);
    send(PointerEvent::RELEASE, pressed);
    // The RELEASE listeners may have taken the object off the stage, and then it gets no click.
    if (clicked && pressed->stage()) click(pressed);
    hover(mouseHovers_ ? targetAt(at) : nullptr);
}

void Input::leave() {
    deliverMoves();
    if (pointerFinger_) return;
    mouseHovers_ = false;
    hover(nullptr);
}

void Input::releaseAll() {
    // Starts from `begin()` each time, since `lift` removes the entry and its listeners may change
    // the map.
    while (!fingers_.empty()) {
        lift(fingers_.begin()->second.position, fingers_.begin()->first, false);
    }
    shiftDown_ = false;
}

// A double click takes the place of the second click and forgets the target. With a listener for
// it, clicks at 0, 300 and 600 ms give CLICK, DOUBLE_CLICK, CLICK; without one, each is a CLICK.
void Input::click(const std::shared_ptr<DisplayObject>& target) {
    const bool second = lastClicked_.lock() == target &&
                        Clock::now() - lastClickMs_ <= DOUBLE_CLICK_MS &&
                        target->hasEventListener(PointerEvent::DOUBLE_CLICK);
    lastClicked_ = second ? nullptr : target;
    lastClickMs_ = Clock::now();
    send(second ? PointerEvent::DOUBLE_CLICK : PointerEvent::CLICK, target);
}

void Input::wheel(Point at, int delta) {
    deliverMoves();
    pointer_ = at;
    send(PointerEvent::WHEEL, targetAt(at), delta);
}

void Input::flush() {
    deliverMoves();
    if (mouseHovers_) hover(targetAt(pointer_));
}

void Input::deliverMoves() {
    // Takes the whole queue out first, so a move that a listener adds waits for the next delivery
    // and does not disturb this loop.
    for (const auto& [id, to] : std::exchange(pendingMoves_, {})) {
        const auto down = fingers_.find(id);
        if (down == fingers_.end()) {
            // Without a press only the mouse has a position to tell, and only while no other
            // finger drives the pointer.
            if (id != MOUSE || pointerFinger_) continue;
            pointer_ = to;
            mouseHovers_ = true;
            hover(targetAt(to));
            send(PointerEvent::MOVE, targetAt(to));
            continue;
        }
        if (std::exchange(down->second.position, to) == to) continue;
        // A copy, because a listener of the events below may lift the finger and so erase the
        // entry.
        const Finger finger = down->second;
        if (pointerFinger_ == id) {
            pointer_ = to;
            hover(targetAt(to));
            send(PointerEvent::MOVE, finger.pressed.lock());
        }
        if (finger.touchesScene) touchScene(id, gpu::Touch::MOVED, to);
    }
}

void Input::hover(const std::shared_ptr<DisplayObject>& target) {
    const auto former = hovered_.lock();
    if (former == target) return;
    // Stored before the events, so that a nested call from a listener compares with the new
    // target.
    hovered_ = target;
    if (former) send(PointerEvent::OUT, former);
    if (target) send(PointerEvent::OVER, target);
}

void Input::send(EventType<PointerEvent> type, std::shared_ptr<DisplayObject> target, int delta) {
    if (!target) target = stage_.shared_from_this();
    PointerEvent event(type);
    event.target = target.get();
    event.position = pointer_;
    event.buttonDown = pointerFinger_.has_value();
    event.shiftKey = shiftDown_;
    event.wheelDelta = delta;

    // The stage hears everything, also of an object that has left it since the press.
    const bool orphaned = !target->stage();
    target->dispatchEvent(event);
    if (orphaned) stage_.dispatchEvent(event);
}

// Never null: a point outside the stage, or over nothing that takes the pointer, yields the stage
// itself.
std::shared_ptr<DisplayObject> Input::targetAt(Point at) const {
    const bool inside = Rect{0, 0, stage_.stageWidth(), stage_.stageHeight()}.contains(at);
    DisplayObject* target = inside ? stage_.pointerTargetAt(at) : nullptr;
    return (target ? target : &stage_)->shared_from_this();
}

bool Input::wantsHandCursor() const {
    const auto hovered = hovered_.lock();
    for (const DisplayObject* object = hovered.get(); object; object = object->parent()) {
        if (object->handCursor) return true;
    }
    return false;
}

void Input::keyDown(int keyCode) {
    // Set before sending, so the event of the shift key itself already carries the new state.
    if (keyCode == key::SHIFT) shiftDown_ = true;
    send(KeyEvent(KeyEvent::DOWN, keyCode));
}

void Input::keyUp(int keyCode) {
    if (keyCode == key::SHIFT) shiftDown_ = false;
    send(KeyEvent(KeyEvent::UP, keyCode));
}

void Input::type(std::string_view text) {
    send(KeyEvent(KeyEvent::TEXT, 0, text));
}

void Input::send(KeyEvent event) {
    event.shiftKey = shiftDown_;
    // A focused object that has died or left the stage no longer gets keys; the stage gets them
    // instead.
    const auto focus = stage_.focus.lock();
    (focus && focus->stage() ? *focus : stage_).dispatchEvent(event);
}

}  // namespace voidhop
