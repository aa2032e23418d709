/*
 * Runs the display list's frames and keeps the pointer that `current` hands out, which the
 * constructor sets. Clips move before `enterFrame` goes out, so its listeners find them already
 * moved on.
 */
#include "platform/display/Stage.h"

#include <stdexcept>
#include <utility>

#include "platform/display/Clip.h"

namespace voidhop {
namespace {

Stage* currentStage = nullptr;

void collectPlayingClips(const Container& container, std::vector<std::shared_ptr<Clip>>& clips) {
    for (const auto& child : container.children()) {
        const Container* inner = child->asContainer();
        if (!inner) continue;
        if (auto* clip = dynamic_cast<Clip*>(child.get()); clip && clip->playing()) {
            // Shares ownership of the child, so a clip that an earlier one's step takes off the
            // list still lives until its turn.
            clips.emplace_back(child, clip);
        }
        collectPlayingClips(*inner, clips);
    }
}

}  // namespace

Stage::Stage() {
    currentStage = this;
}

Stage::~Stage() {
    // While the stage is still whole, for objects that look for it as they go.
    removeChildren();
    if (currentStage == this) currentStage = nullptr;
}

Stage& Stage::current() {
    if (!currentStage) throw std::logic_error("there is no stage");
    return *currentStage;
}

void Stage::setSize(double width, double height) {
    if (std::exchange(size_, {width, height}) != Point{width, height}) resized.dispatch();
}

void Stage::runFrame() {
    std::vector<std::shared_ptr<Clip>> playing;
    collectPlayingClips(*this, playing);
    for (const auto& clip : playing) clip->advanceFrame();

    enterFrame.dispatch();
    // Reset before the dispatch, so an `invalidate` made during `redraw` counts for the next
    // frame.
    if (std::exchange(invalid_, false)) redraw.dispatch();
}

}  // namespace voidhop
