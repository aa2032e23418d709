/*
 * Builds a map node from three clips, its asteroid random in clip, angle and size, then switches
 * ring and frame with the focus and turns the asteroid by elapsed time.
 */
#include "game/view/subcomponents/map/LevelNode.h"

#include <array>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace voidhop {

namespace {

constexpr std::array ASTEROID_CLIPS{"level_select_m1", "level_select_m2", "level_select_m3",
                                    "level_select_m4", "level_select_m5"};
constexpr double DEGREES_PER_SECOND = 15;

const char* randomAsteroidClip() {
    // The index stays inside the array only while randomNumber() is below 1.
    return ASTEROID_CLIPS[toInt(randomNumber() * ASTEROID_CLIPS.size())];
}

}  // namespace

LevelNode::LevelNode(int id)
    : id(id),
      ring_(add<Clip>("level_select_focus")),
      asteroid_(add<Clip>(randomAsteroidClip())),
      lock_(add<Clip>("level_lock")) {
    mouseEnabled = false;
    handCursor = true;
    ring_->ignorePointer();
    lock_->ignorePointer();
    asteroid_->setRotationDegrees(360 * randomNumber());
    asteroid_->setScale(std::lerp(0.8, 1.2, randomNumber()));
    // The lock is left as created until setLocked() decides.
    setFocused(false);
}

void LevelNode::setFocused(bool focused) {
    ring_->visible = focused;
    asteroid_->gotoAndStop(focused ? 2 : 1);
}

void LevelNode::turn(double seconds) {
    // A full turn takes 360 / 15 = 24 seconds.
    asteroid_->setRotationDegrees(asteroid_->rotationDegrees() + DEGREES_PER_SECOND * seconds);
}

}  // namespace voidhop
