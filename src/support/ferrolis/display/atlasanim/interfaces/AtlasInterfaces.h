#pragma once

/// What sprite-sheet animations, their director and their users know of each other.
namespace voidhop {

/// An animation as its director sees it.
class IAtlasAnim {
public:
    virtual ~IAtlasAnim() = default;

    /// Moves on by one frame.
    virtual void update() = 0;
    virtual void destroy() = 0;
};

/// Keeps the list of the animations that are playing.
class IAtlasDirector {
public:
    virtual ~IAtlasDirector() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    /// Each answers whether it changed the list. An animation unregisters before it goes.
    virtual bool registerAnim(IAtlasAnim& anim) = 0;
    virtual bool unregisterAnim(IAtlasAnim& anim) = 0;
    /// The animations are not told.
    virtual void unregisterAll() = 0;
    virtual bool getIsRunning() const = 0;
    virtual void destroy(bool destroyAnims = true) = 0;
};

/// The playback controls of an animation. Frames count from 0.
class ITimelineAnim {
public:
    virtual ~ITimelineAnim() = default;

    /// One that stands at the end of its direction starts over.
    virtual void play(bool drawNow = false) = 0;
    virtual void stop() = 0;
    virtual void reverse() = 0;
    /// Shows the frame, and goes on playing or standing still.
    virtual void goto_(int frame) = 0;
    /// The next tick shows the frame after it.
    virtual void playFromFrame(int frame) = 0;
    virtual void stopAtFrame(int frame) = 0;
    virtual void nextFrame() = 0;
    virtual void prevFrame() = 0;

    virtual void setDirection(bool forward) = 0;
    virtual bool getDirection() const = 0;
    virtual bool getRepeat() const = 0;
    virtual void setRepeat(bool repeat) = 0;
    /// Whether a repeat turns back instead of jumping to the other end.
    virtual void setYoyo(bool yoyo) = 0;
    virtual bool getYoyo() const = 0;

    /// How many frames there are.
    virtual int getFrameNum() const = 0;
    /// Only the limit in the direction of play is ever applied. `jump` moves to the lower one.
    virtual void setFrameLimit(int min, int max, bool jump = false) = 0;
};

}  // namespace voidhop
