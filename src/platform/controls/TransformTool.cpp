/*
 * Turns pointer events heard at the stage into moving, turning or scaling one target, and keeps an
 * outline with corner marks fitted around it. A press stores the target's state in drag_, moves
 * work out the new state from that record and not from the previous step, and the release takes
 * the record away. The target is held weakly, so the press and move handlers lock it anew and do
 * nothing once it is gone or has no parent. Sides and corners are sprites made once and then only
 * redrawn and repositioned.
 */
#include "platform/controls/TransformTool.h"

#include <utility>

#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

constexpr double OUTLINE_WIDTH = 1.5;
constexpr double HANDLE_RADIUS = 7;
/// A hand that only means to click still slips by a pixel or two.
constexpr double DRAG_THRESHOLD = 3;
/// Keeps a scaled object from vanishing into its origin.
constexpr double SHORTEST_ARM = 20;

double angleOf(Point arm) {
    return std::atan2(arm.y, arm.x);
}

bool isWithin(const DisplayObject& object, const DisplayObject& outer) {
    return outer.asContainer() ? outer.asContainer()->contains(object) : &object == &outer;
}

/// Drawn flat and then turned, a line needs only a thin strip of a texture however long it is.
void stretch(Sprite& line, Point from, Point to) {
    line.graphics.clear();
    // The stroke runs along the x axis and the rotation does the rest: from (10, 10) to (10, 60)
    // it is 50 long, turned by a quarter.
    line.graphics.stroke(Path2D::line({}, {(to - from).length(), 0}), OUTLINE_WIDTH, theme::ACCENT);
    line.setPosition(from);
    line.rotation = angleOf(to - from);
}

}  // namespace

TransformTool::TransformTool() : marks_(add<Container>()) {
    for (auto& side : sides_) {
        side = marks_->add<Sprite>();
        side->ignorePointer();
    }
    for (auto& corner : corners_) {
        corner = marks_->add<Sprite>();
        corner->name = "handle";
        corner->handCursor = true;
    }
    setTarget(nullptr);
    listeners_ += on(ADDED_TO_STAGE, [this] { listenToStage(); });
    // Adding the tool to a stage connects afresh, so without this a tool that was removed and
    // added again would hear pointer events twice.
    listeners_ += on(REMOVED_FROM_STAGE, [this] { pointer_.clear(); });
}

void TransformTool::listenToStage() {
    pointer_ +=
        stage()->on(PointerEvent::PRESS, [this](const PointerEvent& press) { onPress(press); });
    pointer_ += stage()->on(PointerEvent::MOVE,
                            [this](const PointerEvent& move) { onMove(move.position); });
    pointer_ += stage()->on(PointerEvent::RELEASE, [this] { onRelease(); });
}

void TransformTool::setTarget(const std::shared_ptr<DisplayObject>& target, Handles handles) {
    target_ = target;
    handles_ = handles;
    drag_.reset();
    drawHandles();
    redraw();
}

void TransformTool::onPress(const PointerEvent& press) {
    const auto target = target_.lock();
    if (!visible || !target || !target->parent()) return;
    // The sides ignore the pointer, so a press inside the tool is one on a corner. It counts as a
    // handle drag even when the corner lies over the target.
    const bool byHandle = contains(*press.target);
    if (!byHandle && !(moveEnabled && isWithin(*press.target, *target))) return;
    drag_ = Drag{.byHandle = byHandle,
                 .press = press.position,
                 .arm = target->parent()->globalToLocal(press.position) - target->position(),
                 .rotation = target->rotation,
                 .scale = {target->scaleX, target->scaleY}};
}

void TransformTool::onMove(Point pointer) {
    const auto target = target_.lock();
    if (!drag_ || !target || !target->parent()) return;
    // Once begun, a drag stays begun, even when the pointer comes back near the press. From (100,
    // 100), a move to (102, 102) covers about 2.8 and does nothing, while (103, 100) starts the
    // drag.
    drag_->begun |= (pointer - drag_->press).length() >= DRAG_THRESHOLD;
    if (!drag_->begun) return;
    transform(*target, target->parent()->globalToLocal(pointer));
    redraw();
    transforming.dispatch();
}

void TransformTool::transform(DisplayObject& target, Point pointer) const {
    const Point arm = pointer - target.position();
    if (!drag_->byHandle) {
        // Taking off the arm keeps the grabbed point under the pointer: with an arm of (4, 2), a
        // pointer at (20.6, 12) puts the origin at (16.6, 10), rounded to (17, 10).
        const Point place = pointer - drag_->arm;
        target.setPosition({std::round(place.x), std::round(place.y)});
    } else if (handles_ == Handles::ROTATE) {
        // Only the change of angle since the press is added, so the target does not jump to face
        // the pointer.
        target.rotation = drag_->rotation + angleOf(arm) - angleOf(drag_->arm);
    } else {
        // Both lengths have the same lower limit, which also rules out a division by zero. Pressed
        // at 40, a pointer at 60 gives 1.5, and one at 5 counts as 20 and gives 0.5.
        const double factor =
            std::max(arm.length(), SHORTEST_ARM) / std::max(drag_->arm.length(), SHORTEST_ARM);
        target.scaleX = drag_->scale.x * factor;
        target.scaleY = drag_->scale.y * factor;
    }
}

void TransformTool::onRelease() {
    // The drag is cleared before the signal goes out, so listeners already find dragging() false
    // and may set a new target.
    const auto drag = std::exchange(drag_, std::nullopt);
    if (drag && drag->begun) transformed.dispatch();
}

void TransformTool::drawHandles() {
    const double rounding = handles_ == Handles::ROTATE ? HANDLE_RADIUS : 1;
    // Growing an empty rectangle centres the 14 by 14 shape on the sprite's own origin, so
    // redraw() can place it right on a corner.
    const Path2D shape = Path2D::roundRect(Rect{}.grown(HANDLE_RADIUS), rounding);
    for (const auto& corner : corners_) {
        corner->visible = handles_ != Handles::NONE;
        corner->graphics.clear();
        corner->graphics.fill(shape, theme::ACCENT);
        corner->graphics.stroke(shape, OUTLINE_WIDTH, Color{0xFFFFFF});
    }
}

void TransformTool::redraw() {
    const auto target = target_.lock();
    marks_->visible = target && target->stage() && stage();
    if (!marks_->visible) return;

    const Rect box = target->localBounds();
    const Matrix toStage = target->globalMatrix();
    // The points go round the box in order, which lets side i run from point i to the next. Each
    // is transformed by itself, so the outline turns with the target.
    const std::array points{toStage.apply(box.topLeft()), toStage.apply({box.right(), box.y}),
                            toStage.apply({box.right(), box.bottom()}),
                            toStage.apply({box.x, box.bottom()})};

    // The handles of an object that overflows the stage wait at its edge, where they can be held.
    const Rect reach =
        Rect{0, 0, stage()->stageWidth(), stage()->stageHeight()}.grown(-HANDLE_RADIUS);
    // Handles are held back only while the target's origin is within reach; otherwise they stay on
    // the true corners. On a stage 800 wide, a corner at x = 900 gets its handle at 793.
    const bool inSight = reach.contains(toStage.apply({}));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point corner = points[i];
        const Point reachable{std::clamp(corner.x, reach.x, reach.right()),
                              std::clamp(corner.y, reach.y, reach.bottom())};
        corners_[i]->setPosition(globalToLocal(inSight ? reachable : corner));
        // The sides join the true corners, and the remainder leads the last side back to the first
        // point.
        stretch(*sides_[i], globalToLocal(corner), globalToLocal(points[(i + 1) % points.size()]));
    }
}

}  // namespace voidhop
