#pragma once

#include <functional>

#include "platform/display/Sprite.h"
#include "support/ferrolis/types/RGBA.h"

namespace voidhop {

class Clip;
struct ClassInfo;

/// Shorthands for drawing shapes, waiting for frames and working on the display list.
class DisplayUtils final : StaticOnly {
public:
    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    static constexpr double DEFAULT_THICKNESS = 0;
    static constexpr double DEFAULT_RADIUS = 20;
    static constexpr int DEFAULT_SEGMENTS = 6;
    static constexpr double DEFAULT_PADDING = 8;
    static constexpr Rect SQUARE_100{0, 0, 100, 100};
    static constexpr Rect MAX_RECT{0, 0, 2880, 2880};
    static constexpr Point ZERO{0, 0};
    static constexpr RGBA RED{255, 0, 0};
    static constexpr RGBA GREEN{0, 255, 0};
    static constexpr RGBA BLUE{0, 0, 255};
    static constexpr RGBA WHITE{255, 255, 255};
    static constexpr RGBA BLACK{0, 0, 0};
    static constexpr RGBA TRANSPARENT{0, 0, 0, 0};
    static constexpr RGBA DEBUG_BLUE{100, 100, 255, 153};

    // Drawing, over what is there. A thickness of 0 is the thinnest line.

    static void clear(Sprite& sprite) { sprite.graphics.clear(); }
    static void drawRect(Sprite& sprite, const Rect& rect, RGBA color);
    static void drawCircle(Sprite& sprite, Point center, RGBA color,
                           double radius = DEFAULT_RADIUS);
    /// `cornerSize` is the diameter of the corners' circle.
    static void drawRoundRect(Sprite& sprite, const Rect& rect, RGBA color,
                              double cornerSize = DEFAULT_RADIUS);
    /// Clockwise from the x axis; equal angles give the whole disc.
    static void drawPie(Sprite& sprite, Point center, RGBA color, double radius = DEFAULT_RADIUS,
                        int segments = DEFAULT_SEGMENTS, double startDegrees = 0,
                        double endDegrees = 360);
    /// Along the rectangle's outermost pixels.
    static void strokeRect(Sprite& sprite, const Rect& rect, RGBA color,
                           double thickness = DEFAULT_THICKNESS);
    static void strokeLine(Sprite& sprite, Point from, Point to, RGBA color,
                           double thickness = DEFAULT_THICKNESS);
    /// A mark in each corner.
    static void strokeBounds(Sprite& sprite, const Rect& rect, RGBA color,
                             double markLength = DEFAULT_PADDING);

    // Timing. A callback cannot be cancelled, so it must hold on to what it needs.

    static void wait(std::function<void()> callback, int frames = 1);
    static void scheduleForNextFrame(std::function<void()> callback) { wait(std::move(callback)); }

    // The tree.

    static void addChildren(Container& container, const Objects& objects);
    static void removeChildren(Container& container, const Objects& objects);
    /// The lowest are kept.
    static void removeAllChildren(Container& container, int kept = 0);
    static Objects getChildren(const Container& container) { return container.children(); }
    /// Upward, ending before `stopAt`.
    static Objects getParents(DisplayObject& object, bool includeSelf = true,
                              const DisplayObject* stopAt = nullptr);
    /// Whether neither it nor an ancestor is hidden.
    static bool isVisible(const DisplayObject& object);
    /// Every clip inside, but not the container itself.
    static void stopAllTimelines(const Container& container);
    /// A line for each descendant, indented by its depth.
    static std::string traceChildren(const Container& container, int depth = 0);

    /// Each gives the new index, or -1 for an object without a parent.
    static int bringToFront(DisplayObject& object, int offset = 0);
    static int bringForward(DisplayObject& object, int steps = 1);
    static int sendToBack(DisplayObject& object, int offset = 0);
    static int sendBackward(DisplayObject& object, int steps = 1);

    // New objects of the same class; nothing is copied.

    static std::shared_ptr<Clip> duplicateTimeline(const Clip& clip);
    /// Null for a class that `ClassUtils` does not know.
    static std::shared_ptr<DisplayObject> instantiate(const DisplayObject& example,
                                                      const std::vector<Json>& arguments);
    static std::shared_ptr<DisplayObject> instantiate(const ClassInfo* type,
                                                      const std::vector<Json>& arguments);

    // Properties, by their names in `fieldsOf`.

    static Objects filterChildrenByProps(const Container& container, const Json& values);
    static void setProperties(const Objects& objects, const Json& values);
    static double sumProps(const Objects& objects, std::string_view name);

    // Measuring.

    static double originalWidth(const DisplayObject& object) {
        return object.width() / object.scaleX;
    }
    static double originalHeight(const DisplayObject& object) {
        return object.height() / object.scaleY;
    }
    /// The origin of `a` in the coordinates of `b`.
    static Point relativePos(const DisplayObject& a, const DisplayObject& b) {
        return b.globalToLocal(a.localToGlobal(ZERO));
    }
    /// The box it would have on the stage with the inverse of its full transform as its own.
    static Rect getFullBounds(const DisplayObject& object);
    /// Clips the object to its present size.
    static void applyNaturalScrollRect(DisplayObject& object) {
        object.scrollRect = Rect{0, 0, object.width(), object.height()};
    }
};

}  // namespace voidhop
