/*
 * Draws the scene's nodes: containers that can bake their children into a mesh, coloured quads,
 * textured images and clips that step through textures. A `FrameClip` counts the frames gone by as
 * a fraction and shows the whole part, by swapping the texture that `Image` paints.
 */
#include "platform/gpu/Nodes.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/render/Mesh.h"

namespace voidhop::gpu {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::flatten() {
    baked_ = std::make_unique<Mesh>();
    // Called on `Container` by name, since this class's own `paintChildren` would now draw the new
    // mesh into itself. Later changes to the children show only after another `flatten`.
    Container::paintChildren(*baked_, {});
}

void Sprite::paintChildren(Painter& painter, const PaintState& state) const {
    baked_ ? painter.drawMesh(*baked_, state) : Container::paintChildren(painter, state);
}

Quad::Quad(double width, double height, std::uint32_t color) : color(color) {
    setSize(width, height);
}

void Quad::setSize(double width, double height) {
    corners = cornersOf({0, 0, width, height});
}

Rect Quad::localBounds() const {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

void Quad::paint(Painter& painter, const PaintState& state) const {
    painter.drawQuad(nullptr, {corners, {}, {color}}, state);
}

Image::Image(Texture texture)
    : Quad(texture.width(), texture.height()), texture(std::move(texture)) {}

void Image::paint(Painter& painter, const PaintState& state) const {
    texture.paint(painter, {corners, texCoords, {color}}, state);
}

FrameClip::FrameClip(std::vector<Texture> frames, double fps)
    : Image(frames.empty() ? Texture() : frames.front()), frames_(std::move(frames)), fps_(fps) {}

void FrameClip::setCurrentFrame(int frame) {
    show(frame);
    // Takes the clamped frame, and drops any fraction of a frame already gone.
    framesGone_ = frame_;
}

void FrameClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void FrameClip::advanceTime(double seconds) {
    // Written so that a NaN is turned away too.
    if (!playing_ || frames_.empty() || !(seconds > 0)) return;
    // A hair more, so that times which add up to a whole frame reach it despite rounding.
    framesGone_ += seconds * fps_ + 1e-9;
    const bool passEnded = framesGone_ >= numFrames();
    // With 4 frames, 4.5 gone wraps to 0.5 and shows frame 0; without `loop`, `show` clamps it to
    // frame 3.
    if (passEnded && loop) framesGone_ = std::fmod(framesGone_, numFrames());
    if (passEnded && !loop) playing_ = false;
    show(toInt(framesGone_));
    // Sent last, so a listener that calls `stop` or `setCurrentFrame` has the final say, and once
    // even if the step spans several passes.
    if (passEnded) completed.dispatch();
}

void FrameClip::show(int frame) {
    if (frames_.empty()) return;
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    texture = frames_[frame_];
}

}  // namespace voidhop::gpu
