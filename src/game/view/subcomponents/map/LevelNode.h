#pragma once

#include "platform/display/Clip.h"

namespace voidhop {

/// One level, or one sector, of the tablet map: an asteroid of a random look, with a focus ring
/// behind it and a lock in front. Only the asteroid takes the pointer.
class LevelNode : public Sprite {
public:
    explicit LevelNode(int id);

    void setFocused(bool focused);
    void setLocked(bool locked) { lock_->visible = locked; }
    void turn(double seconds);

    const int id;

private:
    std::shared_ptr<Clip> ring_;
    std::shared_ptr<Clip> asteroid_;
    std::shared_ptr<Clip> lock_;
};

}  // namespace voidhop
