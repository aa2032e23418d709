/*
 * Draws simple shapes into a sprite's graphics, delays callbacks by frames, and reads or
 * rearranges the display tree. Strokes are first moved onto the pixel grid by hinted and
 * outermostPixels, while fills use their coordinates as given. The four methods that change
 * stacking order differ just in the index they ask for, and restack does the clamping and the
 * move. Tree walks go up through parent() or down by recursion over children(). Work by class goes
 * through ClassUtils and AssetLibrary, and work by property name through the object's fields.
 */
#include "support/ferrolis/utils/DisplayUtils.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/library/AssetLibrary.h"
#include "support/ferrolis/display/DisplayFields.h"
#include "support/ferrolis/utils/ClassUtils.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

/// Where a line that wide must run to cover whole pixels and so look crisp.
Point hinted(Point point, double thickness) {
    // A line of odd width is centred on the middle of a pixel, one of even width on the edge
    // between two. Widths below 1 count as 1, so at thickness 0 or 1 an x of 10 becomes 10.5, and
    // at 2 it stays 10.
    const double offset = toInt(roundHalfUp(std::max(thickness, 1.0))) % 2 * 0.5;
    return {roundHalfUp(point.x) + offset, roundHalfUp(point.y) + offset};
}

Rect outermostPixels(const Rect& rect, double thickness) {
    const Point first = hinted(rect.topLeft(), thickness);
    // The last pixel starts one before the far edge. A rectangle from 0 to 100 at thickness 1 runs
    // from 0.5 to 99.5, a width of 99, and its stroke covers exactly 0 to 100.
    const Point size = hinted({rect.right() - 1, rect.bottom() - 1}, thickness) - first;
    return {first.x, first.y, size.x, size.y};
}

/// `choose` gets the object's index and the topmost one.
int restack(DisplayObject& object, const std::function<double(double, double)>& choose) {
    Container* parent = object.parent();
    if (!parent) return -1;
    const int top = parent->numChildren() - 1;
    // The wish is worked out in doubles and confined before it becomes an int, so a huge step
    // neither overflows nor leaves the list; it ends at the top or the bottom.
    const int index = toInt(NumberUtils::confine(choose(parent->childIndex(object), top), 0, top));
    parent->setChildIndex(object, index);
    return index;
}

}  // namespace

void DisplayUtils::drawRect(Sprite& sprite, const Rect& rect, RGBA color) {
    sprite.graphics.fill(Path2D::rect(rect), color.color());
}

void DisplayUtils::drawCircle(Sprite& sprite, Point center, RGBA color, double radius) {
    sprite.graphics.fill(Path2D::circle(center, radius), color.color());
}

void DisplayUtils::drawRoundRect(Sprite& sprite, const Rect& rect, RGBA color, double cornerSize) {
    // The path takes a radius, so the diameter is halved: the default of 20 rounds with a radius
    // of 10.
    sprite.graphics.fill(Path2D::roundRect(rect, cornerSize / 2), color.color());
}

void DisplayUtils::drawPie(Sprite& sprite, Point center, RGBA color, double radius, int segments,
                           double startDegrees, double endDegrees) {
    const bool whole = startDegrees == endDegrees;
    // A start beyond the end is moved back a full turn, so that the pie still runs clockwise: 270
    // to 90 becomes -90 to 90, a span of 180.
    const double start = whole ? 0 : startDegrees - (startDegrees > endDegrees ? 360 : 0);
    const double span = whole ? 360 : endDegrees - start;
    // Gives the point on the rim after that many segments; halves are allowed and fall in the
    // middle of an arc.
    const auto rim = [&](double segment) {
        const double angle = toRadians(start + span * segment / segments);
        return center + Point{std::cos(angle), std::sin(angle)} * radius;
    };
    // Must come before the first use of `rim`, which divides by `segments`. Nothing is drawn in
    // this case.
    if (segments < 1) return;

    Path2D path;
    // A whole disc starts on the rim, as starting from the center would add a spoke. A slice
    // starts at the center, and closing the path draws its second straight side.
    path.moveTo(whole ? rim(0) : center).lineTo(rim(0));
    // A quadratic curve from A to B with control point C is at (A + 2C + B) / 4 halfway, which for
    // this C is the arc's own midpoint. Fewer segments make a rougher circle; the default of six
    // gives arcs of 60 degrees on a full disc.
    for (int i = 0; i < segments; ++i) {
        // This control point takes the curve through the middle of its arc.
        path.curveTo(rim(i + 0.5) * 2 - (rim(i) + rim(i + 1)) / 2, rim(i + 1));
    }
    sprite.graphics.fill(path.close(), color.color());
}

void DisplayUtils::strokeRect(Sprite& sprite, const Rect& rect, RGBA color, double thickness) {
    // Rounding the thickness affects the placing alone; the stroke itself gets the thickness as
    // given.
    sprite.graphics.stroke(Path2D::rect(outermostPixels(rect, thickness)), thickness,
                           color.color());
}

void DisplayUtils::strokeLine(Sprite& sprite, Point from, Point to, RGBA color, double thickness) {
    sprite.graphics.stroke(Path2D::line(hinted(from, thickness), hinted(to, thickness)), thickness,
                           color.color());
}

void DisplayUtils::strokeBounds(Sprite& sprite, const Rect& rect, RGBA color, double markLength) {
    const Rect box = outermostPixels(rect, DEFAULT_THICKNESS);
    Path2D marks;
    // Each edge is paired with the direction that leads inward, positive from the left and top,
    // negative from the right and bottom, so both arms of a mark stay inside the box.
    for (const auto& [x, dx] : {std::pair{box.x, markLength}, {box.right(), -markLength}}) {
        for (const auto& [y, dy] : {std::pair{box.y, markLength}, {box.bottom(), -markLength}}) {
            // One stroke per corner, along the vertical arm to the corner and out along the
            // horizontal one. With a length of 8 and a corner at 0.5, 0.5 it runs from 0.5, 8.5 to
            // 8.5, 0.5.
            marks.moveTo({x, y + dy}).lineTo({x, y}).lineTo({x + dx, y});
        }
    }
    sprite.graphics.stroke(marks, DEFAULT_THICKNESS, color.color());
}

void DisplayUtils::wait(std::function<void()> callback, int frames) {
    // Each handler serves one frame and either registers the next with a count one lower or calls
    // back. A count of 0 or less acts like 1. The callback is copied at each step, so state it
    // must share has to be held by pointer or reference.
    auto onFrame = [callback = std::move(callback), frames] {
        frames > 1 ? wait(callback, frames - 1) : callback();
    };
    Stage::current().enterFrame.addOnce(std::move(onFrame)).detach();
}

void DisplayUtils::addChildren(Container& container, const Objects& objects) {
    // A copy here and below: the list may be some container's own, which changes on the way.
    for (const auto& object : Objects(objects)) container.addChild(object);
}

void DisplayUtils::removeChildren(Container& container, const Objects& objects) {
    // Without the copy, passing the container's own children would change the list while the loop
    // runs over it.
    for (const auto& object : Objects(objects)) container.removeChild(*object);
}

void DisplayUtils::removeAllChildren(Container& container, int kept) {
    // A negative number keeps none. The loop removes at the same index each time because the later
    // children move down: keeping 2 of 5 removes index 2 three times.
    kept = std::max(kept, 0);
    while (container.numChildren() > kept) container.removeChild(*container.children()[kept]);
}

DisplayUtils::Objects DisplayUtils::getParents(DisplayObject& object, bool includeSelf,
                                               const DisplayObject* stopAt) {
    Objects line;
    DisplayObject* next = includeSelf ? &object : object.parent();
    // Nearest first. If `stopAt` is not on the way up, the line runs to the root; if it is the
    // object itself and that is included, the line is empty. shared_from_this needs objects that
    // are owned by a shared_ptr.
    for (; next && next != stopAt; next = next->parent()) line.push_back(next->shared_from_this());
    return line;
}

bool DisplayUtils::isVisible(const DisplayObject& object) {
    // Looks at the visible flags alone, so an object outside the stage can count as visible.
    return object.visible && (!object.parent() || isVisible(*object.parent()));
}

void DisplayUtils::stopAllTimelines(const Container& container) {
    for (const auto& child : container.children()) {
        // Two separate tests, not a choice: an object that passes both is stopped and its children
        // are searched too.
        if (auto* clip = dynamic_cast<Clip*>(child.get())) clip->stop();
        if (auto* inner = dynamic_cast<Container*>(child.get())) stopAllTimelines(*inner);
    }
}

std::string DisplayUtils::traceChildren(const Container& container, int depth) {
    std::string lines;
    for (const auto& child : container.children()) {
        const DisplayObject& object = *child;
        // A negative depth is drawn like 0 but still counted, so starting at -1 puts the first two
        // levels at the margin. typeid on a reference names the object's actual class, not
        // DisplayObject.
        lines += StringUtils::repeat(std::max(depth, 0), "   ") + "+  " + object.name +
                 " = [object " + ObjectUtils::fullClassName(typeid(object)) + "]\n";
        if (auto* inner = dynamic_cast<const Container*>(&object)) {
            lines += traceChildren(*inner, depth + 1);
        }
    }
    return lines;
}

int DisplayUtils::bringToFront(DisplayObject& object, int offset) {
    // The offset counts down from the top: with five children, 1 gives index 3.
    return restack(object, [offset](double, double top) { return top - offset; });
}

int DisplayUtils::bringForward(DisplayObject& object, int steps) {
    return restack(object, [steps](double index, double) { return index + steps; });
}

int DisplayUtils::sendToBack(DisplayObject& object, int offset) {
    // Here the offset counts up from the bottom, and a negative one ends at 0.
    return restack(object, [offset](double, double) { return offset; });
}

int DisplayUtils::sendBackward(DisplayObject& object, int steps) {
    return restack(object, [steps](double index, double) { return index - steps; });
}

std::shared_ptr<Clip> DisplayUtils::duplicateTimeline(const Clip& clip) {
    // A clip whose library name has a class is made by that class, which keeps its own behavior;
    // otherwise a plain Clip is built from the same description.
    const auto create = AssetLibrary::clipClass(clip.libraryName());
    return create ? create() : std::make_shared<Clip>(clip.description());
}

std::shared_ptr<DisplayObject> DisplayUtils::instantiate(const DisplayObject& example,
                                                         const std::vector<Json>& arguments) {
    return instantiate(ClassUtils::getDisplayObjectClass(&example), arguments);
}

std::shared_ptr<DisplayObject> DisplayUtils::instantiate(const ClassInfo* type,
                                                         const std::vector<Json>& arguments) {
    // A null type is let through to here, so the overload above can pass on its lookup without
    // checking it.
    return type ? ClassUtils::construct<DisplayObject>(*type, arguments) : nullptr;
}

DisplayUtils::Objects DisplayUtils::filterChildrenByProps(const Container& container,
                                                          const Json& values) {
    // Starts from a copy of all children and drops those that fail each wanted value in turn, so
    // the container is untouched and an empty `values` keeps everyone.
    Objects matches = container.children();
    for (const auto& wanted : values.items()) {
        std::erase_if(matches, [&wanted](const auto& child) {
            return propertyOf(*child, wanted.key()) != wanted.value();
        });
    }
    return matches;
}

void DisplayUtils::setProperties(const Objects& objects, const Json& values) {
    // Every object gets the same values, through the fields of its own class.
    for (const auto& object : objects) fieldsOf(*object).apply(*object, values);
}

double DisplayUtils::sumProps(const Objects& objects, std::string_view name) {
    double sum = 0;
    // One property that converts to NaN makes the whole sum NaN; an empty list gives 0.
    for (const auto& object : objects) sum += toNumber(propertyOf(*object, name));
    return sum;
}

Rect DisplayUtils::getFullBounds(const DisplayObject& object) {
    // An object without a parent has nothing above it, so a default matrix takes that place.
    const Matrix above = object.parent() ? object.parent()->globalMatrix() : Matrix();
    return object.globalMatrix().inverted().then(above).bounds(object.localBounds());
}

}  // namespace voidhop
