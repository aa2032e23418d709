#pragma once

#include <map>

#include "platform/gpu/Nodes.h"

namespace voidhop {

/// Named animations cut from a sheet of equal frames, numbered left to right and top to bottom. It
/// moves only when its owner updates it, and so stands still while the level is paused.
class GpuAtlas : public Container {
public:
    GpuAtlas(const gpu::Texture& sheet, double frameWidth, double frameHeight, int fps);

    /// The animation that plays has reached its end, on every pass.
    Signal<> completed;

    /// A frame that the sheet lacks shows nothing.
    void addAnimation(const std::string& animation, const std::vector<int>& frameIndices);
    /// Frames 0 to `frameCount` - 1.
    void addSequence(const std::string& animation, int frameCount);
    /// From its first frame. An unknown name hides them all.
    void playAnimation(const std::string& animation, bool loop = true);
    /// Advances by the scene's frame time.
    void update();

private:
    std::vector<gpu::Texture> frames_;
    const int fps_;
    std::map<std::string, std::shared_ptr<gpu::FrameClip>> animations_;
    std::shared_ptr<gpu::FrameClip> currentAnim_;
    Connections listeners_;
};

}  // namespace voidhop
