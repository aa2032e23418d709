#pragma once

#include <functional>
#include <map>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace voidhop {

struct ClipDescription;

/// A sprite of the asset library, with named children and a timeline of frames counted from 1.
///
/// All its children exist on every frame, so references to them and texts written into them last;
/// a child that is not on the current frame is just not drawn, hit or measured.
class Clip : public Sprite {
public:
    /// Throws `std::out_of_range` unless the asset library has a clip of that name.
    explicit Clip(std::string_view libraryName);
    explicit Clip(std::shared_ptr<const ClipDescription> description);

    /// The name it has in the asset library; empty for a clip that is written inside another.
    const std::string& libraryName() const;
    const std::shared_ptr<const ClipDescription>& description() const { return description_; }

    /// A child that the art must have; throws `std::out_of_range` when it doesn't. Every named
    /// child that is not text is a clip. For an optional one, use `findChild<Clip>`.
    Clip& clip(std::string_view childName) const;
    TextField& textField(std::string_view childName) const;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool hasLabel(std::string_view label) const;

    /// A playing clip moves on one frame with every frame of the stage, and loops.
    bool playing() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }

    /// A frame out of range means the nearest end; an unknown label changes nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);

    /// Runs each time the clip is sent to that frame or plays onto it.
    void addFrameScript(int frame, std::function<void()> script);

    /// Called by the stage.
    void advanceFrame();

protected:
    Rect ownBounds() const override;
    void paint(Painter& painter, const PaintState& state) const override;
    bool covers(Point point) const override;
    bool isPointerTarget() const override { return !scenery_; }

private:
    void buildChildren();
    void arrangeChildren();
    void showFrame(int frame);

    std::shared_ptr<const ClipDescription> description_;
    /// The children that the description made, in its order, wherever they are by now.
    std::vector<std::weak_ptr<DisplayObject>> cast_;
    std::map<int, std::function<void()>> scripts_;
    int frame_ = 1;
    bool playing_ = false;
    /// An unnamed picture: part of its parent's picture.
    bool scenery_ = false;
};

}  // namespace voidhop
