/*
 * Keeps an ordered list of children in step with their raw parent pointers: a child's `parent_`
 * names the container whose `children_` holds it. Additions and removals update both sides before
 * `announce` tells any listener, so a listener finds a consistent tree and may change it again.
 * Painting walks the list forwards and the hit tests walk it backwards, so the child drawn last is
 * the first to be hit.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"

namespace voidhop {

Container::~Container() {
    // A child may outlive the container through another shared pointer, and would otherwise keep a
    // dangling parent.
    for (const Child& child : children_) child->parent_ = nullptr;
}

void Container::addChild(Child child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(Child child, int index) {
    if (child->parent_ == this) return setChildIndex(*child, index);
    const Container* subtree = child->asContainer();
    // Catches both the container itself and any ancestor of it. Such a cycle would make the walks
    // up and down the tree endless.
    if (subtree && subtree->contains(*this)) throw std::logic_error("an object cannot hold itself");

    child->removeFromParent();
    if (child->parent_) return;  // A listener of that removal has found it another place.
    child->parent_ = this;
    // The index is clamped only now, because the removal above and its listeners may have changed
    // the number of children.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    if (Stage* shownOn = stage()) announce(child, *shownOn, true);
}

void Container::removeChild(const DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0) return;
    // This copy keeps the object alive through the erase and the announcement, even if the list
    // held the last reference.
    const Child removed = children_[index];
    children_.erase(children_.begin() + index);
    removed->parent_ = nullptr;
    if (Stage* shownOn = stage()) announce(removed, *shownOn, false);
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

void Container::announce(const Child& object, Stage& stage, bool added) {
    // Children that a listener adds are announced by their own `addChild`.
    const Container* container = object->asContainer();
    // A copy, because listeners may change the real list during the walk. It also keeps the
    // children alive until their turn.
    const std::vector<Child> children = container ? container->children_ : std::vector<Child>();

    // A listener that undoes the move has that announced, and the older news must not follow it.
    const auto stillTrue = [&] { return (object->stage() != nullptr) == added; };
    const std::string_view type = added ? ADDED_TO_STAGE : REMOVED_FROM_STAGE;
    if (stillTrue() && object->hasEventListener(type)) object->dispatchEvent(Event(type));
    if (stillTrue()) (added ? stage.objectAdded : stage.objectRemoved).dispatch(object.get());
    for (const Child& child : children) announce(child, stage, added);
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    Child moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Container::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    const int a = childIndex(first);
    const int b = childIndex(second);
    if (a >= 0 && b >= 0) std::swap(children_[a], children_[b]);
}

// The loop needs no lower bound, since a matching `parent_` guarantees that the object is in the
// list. Starting at the end finds the top child at once, which keeps `removeChildren` quick.
int Container::childIndex(const DisplayObject& child) const {
    if (child.parent_ != this) return -1;
    int index = numChildren() - 1;
    while (children_[index].get() != &child) --index;
    return index;
}

bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

DisplayObject* Container::childNamed(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : found->get();
}

Rect Container::localBounds() const {
    Rect bounds = ownBounds();
    for (const Child& child : children_) {
        if (child->inTimeline_ && !child->isMask_) bounds = bounds.united(child->boundsInParent());
    }
    return bounds;
}

DisplayObject* Container::hitTest(Point point, bool forTouch) {
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *children_[i];
        if (!child.drawn() || (forTouch && !child.touchable)) continue;
        // Undoes the child's placement: with x = 100 and scaleX = 2, an unrotated child sees 110
        // as (110 - 100) / 2 = 5.
        const Point local = child.matrix().inverted().apply(point);
        if (!child.reveals(local)) continue;
        if (DisplayObject* hit = child.hitTest(local, forTouch)) return hit;
    }
    return covers(point) ? this : nullptr;
}

DisplayObject* Container::pointerTargetAt(Point point) {
    if (!mouseChildren) return mouseEnabled && hitTest(point) ? this : nullptr;

    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *children_[i];
        if (!child.drawn()) continue;
        const Point local = child.matrix().inverted().apply(point);
        if (!child.reveals(local)) continue;
        // Something that is no pointer target gives its hit to this container. If either of the
        // two has `mouseEnabled` off, the search goes on to the siblings beneath.
        if (!child.isPointerTarget()) {
            // A container that returns null likewise lets the search continue below it. The cast
            // relies on `isPointerTarget` being true for containers only.
            if (mouseEnabled && child.mouseEnabled && child.hitTest(local)) return this;
        } else if (auto* target = static_cast<Container&>(child).pointerTargetAt(local)) {
            return target;
        }
    }
    return mouseEnabled && covers(point) ? this : nullptr;
}

void Container::paintChildren(Painter& painter, const PaintState& state) const {
    for (const Child& child : children_) painter.paintChild(*child, state);
}

}  // namespace voidhop
