/*
 * Holds the playback state of a sprite-sheet animation: direction, repeat, yoyo and a pair of
 * frame limits. The director drives it through `update()`, while users steer it through the
 * timeline controls, and both work on the same `frame_`. Direction and repeat are plain flags, so
 * changing them neither starts nor stops the animation.
 */
#pragma once

#include "support/ferrolis/display/atlasanim/anim/AbstractMultiAtlasAnim.h"
#include "support/ferrolis/display/atlasanim/events/AtlasAnimEvent.h"

namespace voidhop {

/// A sprite-sheet animation with the controls of a clip. To play is to be registered with the
/// director. It sends an `AtlasAnimEvent` whenever it runs past a limit.
class TLAtlasAnim : public AbstractMultiAtlasAnim, public IAtlasAnim, public ITimelineAnim {
public:
    using AbstractMultiAtlasAnim::AbstractMultiAtlasAnim;
    // The director keeps plain pointers, so the animation must be off its list before its memory
    // goes.
    ~TLAtlasAnim() override { TLAtlasAnim::stop(); }

    void update() override;
    void destroy() override;

    void play(bool drawNow = false) override;
    void stop() override;
    void reverse() override { doPlayForward_ = !doPlayForward_; }
    void goto_(int frame) override;
    void playFromFrame(int frame) override;
    void stopAtFrame(int frame) override;
    void nextFrame() override { goto_(frame_ + 1); }
    void prevFrame() override { goto_(frame_ - 1); }

    void setDirection(bool forward) override { doPlayForward_ = forward; }
    bool getDirection() const override { return doPlayForward_; }
    bool getRepeat() const override { return repeat_; }
    void setRepeat(bool repeat) override { repeat_ = repeat; }
    void setYoyo(bool yoyo) override { doYoyo_ = yoyo; }
    bool getYoyo() const override { return doYoyo_; }

    int getFrameNum() const override { return maxFrame_ + 1; }
    void setFrameLimit(int min, int max, bool jump = false) override;

protected:
    void increaseFrames();
    void checkFrames();
    void checkMaxFrame();
    void checkMinFrame();

    bool doPlayForward_ = true;
    bool repeat_ = true;
    bool doYoyo_ = false;
    int limitMinFrame_ = 0;
    // The base class is built first, so `maxFrame_` is already set here. With 8 frames it is 7,
    // and the limits start as 0 and 7.
    int limitMaxFrame_ = maxFrame_;

private:
    void passLimit(int limit, int turnTo, int wrapTo, EventType<AtlasAnimEvent> type);
    void joinDirector();
};

}  // namespace voidhop
