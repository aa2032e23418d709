#pragma once

#include <array>
#include <optional>

#include "platform/display/InputEvents.h"
#include "platform/display/Sprite.h"

namespace voidhop {

/// An outline with a handle at each corner, around one object anywhere on the stage. Dragging the
/// object moves it, to whole units; dragging a handle turns it or scales it evenly, both about its
/// origin.
///
/// The tool hears a press last of all, so the press that made an object its target also drags it.
class TransformTool : public Container {
public:
    /// Round handles turn and square ones scale.
    enum class Handles { NONE, ROTATE, SCALE };

    TransformTool();

    std::shared_ptr<DisplayObject> target() const { return target_.lock(); }
    /// Null for none. A drag that is under way ends unannounced.
    void setTarget(const std::shared_ptr<DisplayObject>& target, Handles handles = Handles::NONE);
    bool moveEnabled = true;

    bool dragging() const { return drag_.has_value(); }

    /// Fits the outline to the target again, after anything but the tool has changed either.
    void redraw();

    /// At each step of a drag, and at the end of one that changed the target.
    Signal<> transforming;
    Signal<> transformed;

private:
    /// How things stood at the press.
    struct Drag {
        bool byHandle;
        Point press;
        /// From the target's origin to the pointer, in the coordinates of the target's parent.
        Point arm;
        double rotation;
        Point scale;
        bool begun = false;
    };

    void listenToStage();
    void onPress(const PointerEvent& press);
    void onMove(Point pointer);
    void onRelease();
    void transform(DisplayObject& target, Point pointer) const;
    void drawHandles();

    std::weak_ptr<DisplayObject> target_;
    Handles handles_ = Handles::NONE;
    std::optional<Drag> drag_;
    std::shared_ptr<Container> marks_;
    std::array<std::shared_ptr<Sprite>, 4> sides_;
    std::array<std::shared_ptr<Sprite>, 4> corners_;
    Connections listeners_;
    Connections pointer_;
};

}  // namespace voidhop
