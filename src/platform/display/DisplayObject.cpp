/*
 * Places objects in their parents and carries points, boxes and events through the tree.
 * Everything rests on `matrix()`: the global matrix chains it up through the parents, and bounds,
 * mask tests and size setters derive from it, so nothing positional is stored that could go stale.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Numbers.h"
#include "platform/display/Container.h"
#include "platform/render/RasterCache.h"

namespace voidhop {

DisplayObject::DisplayObject() = default;
// Defined here because destroying `cachedBitmap_` needs the complete `RasterCache`, which the
// header only declares.
DisplayObject::~DisplayObject() = default;

double DisplayObject::rotationDegrees() const {
    return std::remainder(toDegrees(rotation), 360);
}

void DisplayObject::setRotationDegrees(double degrees) {
    rotation = toRadians(std::remainder(degrees, 360));
}

void DisplayObject::setWidth(double newWidth) {
    // The scale must be 1 while the natural width is measured: a natural 50 set to 100 gives 2. An
    // object without width keeps 1, avoiding a division by zero.
    scaleX = 1;
    if (const double natural = width(); natural > 0) scaleX = newWidth / natural;
}

void DisplayObject::setHeight(double newHeight) {
    scaleY = 1;
    if (const double natural = height(); natural > 0) scaleY = newHeight / natural;
}

Rect DisplayObject::boundsInParent() const {
    return matrix().bounds(scrollRect ? *scrollRect : localBounds());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    const Matrix toSpace =
        &space == this ? Matrix() : globalMatrix().then(space.globalMatrix().inverted());
    return toSpace.bounds(scrollRect ? *scrollRect : localBounds());
}

Matrix DisplayObject::matrix() const {
    const Point origin = scrollRect ? pivot + scrollRect->topLeft() : pivot;
    // Moves the origin to zero before turning, so that it lands on (x, y). With pivot 10, scaleX 2
    // and x 100, unrotated, 15 becomes 30 - 20 + 100 = 110.
    const Matrix scaled{scaleX, 0, 0, scaleY, -origin.x * scaleX, -origin.y * scaleY};
    return scaled.rotated(rotation).translated(x, y);
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? matrix().then(parent_->globalMatrix()) : matrix();
}

Stage* DisplayObject::stage() const {
    return parent_ ? parent_->stage() : nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask) {
    // Clearing comes first, so setting the same mask again leaves it marked.
    if (const auto former = mask_.lock()) former->isMask_ = false;
    if (mask) mask->isMask_ = true;
    mask_ = mask;
}

bool DisplayObject::reveals(Point point) const {
    if (scrollRect && !scrollRect->contains(point)) return false;
    const auto mask = mask_.lock();
    // The mask is held weakly, so one that has been destroyed no longer hides anything.
    return !mask || mask->hitTest(mask->globalToLocal(localToGlobal(point)));
}

DisplayObject* DisplayObject::hitTest(Point point, bool) {
    return covers(point) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
    // The route is fixed and kept alive first: a listener may tear the whole tree down.
    std::vector<std::shared_ptr<DisplayObject>> alive;
    std::vector<DisplayObject*> route;
    for (DisplayObject* stop = this; stop; stop = event.bubbles ? stop->parent_ : nullptr) {
        route.push_back(stop);
        alive.push_back(stop->weak_from_this().lock());
    }
    // The qualified call runs the base version for this one stop. A virtual call would build the
    // route again.
    for (DisplayObject* stop : route) stop->EventDispatcher::dispatchEvent(event);
}

}  // namespace voidhop
