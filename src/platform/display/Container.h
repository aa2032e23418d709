#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace voidhop {

/// A display object that owns others and draws them bottom to top. Both display trees use it.
class Container : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    ~Container() override;

    /// When false, a hit anywhere inside counts for the container itself.
    bool mouseChildren = true;
    /// Lets neither the container nor anything in it take the pointer.
    void ignorePointer() { mouseEnabled = mouseChildren = false; }

    /// Makes a new top child: `auto label = add<TextField>();`
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Takes the child from its former parent, which may be this one.
    void addChild(Child child);
    /// An index out of range means the nearest end.
    void addChildAt(Child child, int index);
    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child);
    void removeChildren();
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& first, const DisplayObject& second);

    /// Copy it before a walk that may add or remove children.
    const std::vector<Child>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    /// Whether the object is this one or lies inside it at any depth.
    bool contains(const DisplayObject& object) const;

    /// The child of that name and class, or null.
    template <class T = DisplayObject>
    T* findChild(std::string_view childName) const {
        return dynamic_cast<T*>(childNamed(childName));
    }

    /// What takes the pointer at a point in this container's coordinates, or null.
    DisplayObject* pointerTargetAt(Point point);

    const Container* asContainer() const override { return this; }
    Rect localBounds() const override;
    DisplayObject* hitTest(Point point, bool forTouch = false) override;

protected:
    friend class Painter;

    /// The box of what the container draws itself, beneath its children.
    virtual Rect ownBounds() const { return {}; }
    virtual void paintChildren(Painter& painter, const PaintState& state) const;
    bool covers(Point point) const override { return ownBounds().contains(point); }
    bool isPointerTarget() const override { return true; }

private:
    DisplayObject* childNamed(std::string_view childName) const;
    static void announce(const Child& object, Stage& stage, bool added);

    std::vector<Child> children_;
};

}  // namespace voidhop
