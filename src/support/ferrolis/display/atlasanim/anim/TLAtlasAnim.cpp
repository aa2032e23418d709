/*
 * Steps a frame number forwards or backwards between two limits and draws the frame it arrives at.
 * The director holds the animation while it plays; `play` and `playFromFrame` join it and `stop`
 * leaves it. A step past the limit ahead ends, reverses or wraps the run.
 */
#include "support/ferrolis/display/atlasanim/anim/TLAtlasAnim.h"

#include <algorithm>

namespace voidhop {

// Whatever may send an event holds on to the animation: a listener may drop its last owner.

void TLAtlasAnim::update() {
    const auto alive = weak_from_this().lock();
    increaseFrames();
    drawFrame(frame_);
}

void TLAtlasAnim::destroy() {
    stop();
    AbstractMultiAtlasAnim::destroy();
}

void TLAtlasAnim::play(bool drawNow) {
    const auto alive = weak_from_this().lock();
    if (drawNow) update();
    if (frame_ == limitMinFrame_ && !doPlayForward_) frame_ = limitMaxFrame_ + 1;
    // One step before the start, so that the next `update` lands on it: with limits 0 to 9, frame
    // 9 becomes -1 and then 0.
    if (frame_ == limitMaxFrame_ && doPlayForward_) frame_ = limitMinFrame_ - 1;
    joinDirector();
}

void TLAtlasAnim::stop() {
    if (director_) director_->unregisterAnim(*this);
}

void TLAtlasAnim::goto_(int frame) {
    const auto alive = weak_from_this().lock();
    frame_ = frame;
    checkFrames();
    drawFrame(frame_);
}

void TLAtlasAnim::playFromFrame(int frame) {
    const auto alive = weak_from_this().lock();
    frame_ = frame;
    checkFrames();
    joinDirector();
}

void TLAtlasAnim::stopAtFrame(int frame) {
    stop();
    goto_(frame);
}

void TLAtlasAnim::setFrameLimit(int min, int max, bool jump) {
    limitMinFrame_ = min;
    limitMaxFrame_ = std::min(max, maxFrame_);
    if (jump) frame_ = min;
}

void TLAtlasAnim::increaseFrames() {
    frame_ += doPlayForward_ ? 1 : -1;
    checkFrames();
}

void TLAtlasAnim::checkFrames() {
    // Only the limit ahead is checked, which lets `play` place the frame just outside the opposite
    // one.
    doPlayForward_ ? checkMaxFrame() : checkMinFrame();
}

void TLAtlasAnim::checkMaxFrame() {
    if (frame_ <= limitMaxFrame_) return;
    passLimit(limitMaxFrame_, limitMaxFrame_ - 1, limitMinFrame_, AtlasAnimEvent::ANIM_LAST_FRAME);
}

void TLAtlasAnim::checkMinFrame() {
    if (frame_ >= limitMinFrame_) return;
    passLimit(limitMinFrame_, limitMinFrame_ + 1, limitMaxFrame_, AtlasAnimEvent::ANIM_FIRST_FRAME);
}

void TLAtlasAnim::passLimit(int limit, int turnTo, int wrapTo, EventType<AtlasAnimEvent> type) {
    if (!repeat_) {
        frame_ = limit;
        stop();
    } else if (doYoyo_) {
        // Turning at limit 9 goes on with 8, so the end frame is not shown twice.
        frame_ = turnTo;
        doPlayForward_ = turnTo > limit;
    } else {
        frame_ = wrapTo;
    }
    // Sent last, so that a frame or direction set by a listener is not overwritten here.
    dispatchEvent(AtlasAnimEvent(type));
}

void TLAtlasAnim::joinDirector() {
    if (director_) director_->registerAnim(*this);
}

}  // namespace voidhop
