/*
 * Steps sheet frames by elapsed time. Seconds gather in a timer, and each full frame period taken
 * from it advances the index through the chosen list, or through all frames when the list is
 * empty, and draws the result. Choosing a list steps at once, without waiting for the timer.
 */
#include "game/view/subcomponents/scene/SpaceAtlasAnim.h"

#include <algorithm>

#include "game/view/subcomponents/scene/SceneImages.h"
#include "game/view/subcomponents/scene/SpaceAnimDirector.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

int countFrames(const BitmapData& sheet, double frameWidth, int given) {
    return std::max(1, given != 0 ? given : toInt(sheet.width() / frameWidth));
}

}  // namespace

SpaceAtlasAnim::SpaceAtlasAnim(const std::string& bitmapName, double frameWidth, double frameHeight,
                               int fps, int frameCount)
    : SpaceAtlasAnim(sceneImage(bitmapName), {frameWidth, frameHeight}, fps, frameCount) {}

SpaceAtlasAnim::SpaceAtlasAnim(std::shared_ptr<BitmapData> sheet, Point frameSize, int fps,
                               int frameCount)
    : TLAtlasAnim(frameSize.x, frameSize.y, {sheet}, {countFrames(*sheet, frameSize.x, frameCount)},
                  Assets::atlasDirector),
      spf_(1.0 / fps),
      frameCount_(countFrames(*sheet, frameSize.x, frameCount)) {
    play();
    step();
}

void SpaceAtlasAnim::addAnimation(const std::string& animation, std::vector<int> frames) {
    animations_[animation] = std::move(frames);
}

void SpaceAtlasAnim::playAnimation(const std::string& animation) {
    currentAnim_ = animation;
    // The step that follows raises this to 0, the first frame, and cannot mistake it for the end
    // of a list.
    frameIndex_ = -1;
    step();
}

void SpaceAtlasAnim::updateTime(double seconds) {
    timer_ += seconds;
    // A long frame takes several steps and keeps the remainder: at 10 fps, 0.25 s gives two steps
    // and leaves 0.05 s.
    while (timer_ >= spf_) {
        timer_ -= spf_;
        step();
    }
}

void SpaceAtlasAnim::step() {
    // Measured anew at each use, since a listener may switch to a shorter list, which an old
    // length would overrun.
    const auto length = [this] { return static_cast<int>(animations_[currentAnim_].size()); };
    if (length() > 0 && frameIndex_ + 1 == length()) completed.dispatch();

    // A listener may have chosen another list.
    frameIndex_ = (frameIndex_ + 1) % (length() > 0 ? length() : frameCount_);
    frame_ = length() > 0 ? animations_[currentAnim_][frameIndex_] : frameIndex_;
    drawFrame(frame_);
}

}  // namespace voidhop
