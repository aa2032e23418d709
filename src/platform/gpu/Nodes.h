#pragma once

#include <array>
#include <vector>

#include "platform/display/Container.h"
#include "platform/gpu/Texture.h"

namespace voidhop {
class Mesh;
}

/// The building blocks of the GPU scene.
namespace voidhop::gpu {

/// A container whose content can be baked.
class Sprite : public Container {
public:
    Sprite();
    ~Sprite() override;

    /// Bakes the descendants as they are now into static batches, which are drawn in their place.
    /// Changes to them show only after the next `flatten`.
    void flatten();

protected:
    void paintChildren(Painter& painter, const PaintState& state) const override;

private:
    std::unique_ptr<Mesh> baked_;
};

/// Four corners, placed freely, in one colour.
class Quad : public DisplayObject {
public:
    enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    std::array<Point, 4> corners;
    std::uint32_t color;

    /// Makes it an upright rectangle at the origin again.
    void setSize(double width, double height);
    Rect localBounds() const override;

protected:
    void paint(Painter& painter, const PaintState& state) const override;
};

/// A quad that shows a texture, at first in the texture's size.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    /// Replacing it leaves the corners where they are.
    Texture texture;
    std::array<Point, 4> texCoords{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

    void centerPivot() { pivot = localBounds().center(); }

protected:
    void paint(Painter& painter, const PaintState& state) const override;
};

/// An image that shows a list of textures in turn. Its owner advances it; frames count from 0.
class FrameClip : public Image {
public:
    FrameClip(std::vector<Texture> frames, double fps);

    bool loop = true;
    /// The last frame has been shown for its whole time; sent on every pass of a loop.
    Signal<> completed;

    int currentFrame() const { return frame_; }
    void setCurrentFrame(int frame);
    int numFrames() const { return static_cast<int>(frames_.size()); }

    void play() { playing_ = true; }
    /// Also goes back to the first frame.
    void stop();
    void advanceTime(double seconds);

private:
    void show(int frame);

    std::vector<Texture> frames_;
    double fps_;
    double framesGone_ = 0;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace voidhop::gpu
