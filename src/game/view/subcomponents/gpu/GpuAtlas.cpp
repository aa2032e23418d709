/*
 * Cuts a sheet into frames and makes of them one hidden clip for each named animation. An
 * animation has to be added before it can be played; playAnimation stops and hides the clip before
 * it and shows the new one. update moves just that clip, so the others stand still, and the end of
 * any clip is passed on through the one `completed` signal.
 */
#include "game/view/subcomponents/gpu/GpuAtlas.h"

#include <numeric>

#include "game/view/subcomponents/scene/SceneTime.h"

namespace voidhop {

GpuAtlas::GpuAtlas(const gpu::Texture& sheet, double frameWidth, double frameHeight, int fps)
    : fps_(fps) {
    // Takes whole frames only: a sheet 100 wide with frames of 32 gives three to a row, and the
    // last 4 pixels are left out.
    for (double top = 0; top + frameHeight <= sheet.height(); top += frameHeight) {
        for (double left = 0; left + frameWidth <= sheet.width(); left += frameWidth) {
            frames_.push_back(sheet.region({left, top, frameWidth, frameHeight}));
        }
    }
}

void GpuAtlas::addAnimation(const std::string& animation, const std::vector<int>& frameIndices) {
    std::vector<gpu::Texture> frames;
    // A negative index turns into a huge unsigned one, so the single comparison below catches it
    // along with those past the end.
    for (const std::size_t index : frameIndices) {
        frames.push_back(index < frames_.size() ? frames_[index] : gpu::Texture());
    }
    const auto clip = add<gpu::FrameClip>(std::move(frames), fps_);
    clip->visible = false;
    listeners_ += clip->completed.add([this] { completed.dispatch(); });
    animations_[animation] = clip;
}

void GpuAtlas::addSequence(const std::string& animation, int frameCount) {
    std::vector<int> frameIndices(frameCount);
    std::iota(frameIndices.begin(), frameIndices.end(), 0);
    addAnimation(animation, frameIndices);
}

void GpuAtlas::playAnimation(const std::string& animation, bool loop) {
    if (currentAnim_) {
        currentAnim_->stop();
        currentAnim_->visible = false;
    }
    const auto chosen = animations_.find(animation);
    // With an unknown name this becomes null, and update then does nothing until a known one is
    // played.
    currentAnim_ = chosen == animations_.end() ? nullptr : chosen->second;
    if (!currentAnim_) return;
    currentAnim_->visible = true;
    currentAnim_->loop = loop;
    currentAnim_->play();
}

void GpuAtlas::update() {
    if (currentAnim_) currentAnim_->advanceTime(SceneTime::timeElapsed);
}

}  // namespace voidhop
