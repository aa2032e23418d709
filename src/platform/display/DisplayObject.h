#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace voidhop {

class Container;
class Painter;
class RasterCache;
class Stage;
struct PaintState;

enum class BlendMode { Normal, Add, Screen, Multiply };

/// A node of a display tree: of the display list under the `Stage`, or of the GPU scene beneath it.
/// Always made by `std::make_shared` or `Container::add`.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    DisplayObject();
    ~DisplayObject() override;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    /// The point of its own that stands at (x, y), and about which it turns and scales.
    Point pivot;
    double alpha = 1;
    bool visible = true;
    /// Normal means the parent's.
    BlendMode blendMode = BlendMode::Normal;
    /// Shows only this part of the object, moved to its origin.
    std::optional<Rect> scrollRect;
    /// Draws it and its descendants as one picture for as long as they don't change.
    bool cacheAsBitmap = false;

    /// When false the pointer passes through the object's own drawing; its children are unaffected.
    bool mouseEnabled = true;
    /// Shows the hand while the pointer's target is this object or one inside it.
    bool handCursor = false;
    /// GPU scene: when false, touches pass through the object and all its children.
    bool touchable = true;

    Point position() const { return {x, y}; }
    void setPosition(Point position) { x = position.x, y = position.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// From -180 to 180.
    double rotationDegrees() const;
    void setRotationDegrees(double degrees);

    /// The size of its box in the parent. Setting it changes the scale.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    void setWidth(double width);
    void setHeight(double height);

    /// The box around what it draws, hidden children included, in its own coordinates.
    virtual Rect localBounds() const { return {}; }
    Rect boundsInParent() const;
    /// In the coordinates of another object of the same tree.
    Rect boundsIn(const DisplayObject& space) const;

    /// From its own coordinates to the parent's, and to the stage's.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }

    /// Null for an object that cannot have children.
    virtual const Container* asContainer() const { return nullptr; }
    Container* parent() const { return parent_; }
    /// Null unless it is in the display list or in the running GPU scene.
    virtual Stage* stage() const;
    /// Destroys the object unless somebody else holds it.
    void removeFromParent();

    /// The object shows only where `mask` draws. The mask stays in its own place in the tree, where
    /// it is no longer drawn or hit.
    void setMask(const std::shared_ptr<DisplayObject>& mask);
    std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }

    /// The topmost shown object at a point in this object's coordinates, or null.
    virtual DisplayObject* hitTest(Point point, bool forTouch = false);

    /// An event that bubbles goes on to each ancestor.
    void dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

protected:
    friend class Container;
    friend class Painter;

    /// Draws the object's own content, without its children.
    virtual void paint(Painter&, const PaintState&) const {}
    /// Whether its own content, without its children, lies under the point.
    virtual bool covers(Point point) const { return localBounds().contains(point); }
    /// Changes whenever the own content does.
    virtual std::size_t revision() const { return 0; }
    /// Only containers can be pointer targets. A hit on anything else counts for its parent.
    virtual bool isPointerTarget() const { return false; }

    /// Shown, on its clip's current frame, and not a mask.
    bool drawn() const { return visible && inTimeline_ && !isMask_; }
    /// Whether the mask and the scroll rectangle let the point through.
    bool reveals(Point point) const;

private:
    friend class Clip;

    Container* parent_ = nullptr;
    std::weak_ptr<DisplayObject> mask_;
    bool isMask_ = false;
    bool inTimeline_ = true;
    mutable std::unique_ptr<RasterCache> cachedBitmap_;
};

}  // namespace voidhop
