#pragma once

#include "game/view/tutorials/Lessons.h"

namespace voidhop {

class Camera;

/// Holds the lesson of the level in play, if that has one, and lays it over the level.
class TutorialLayer : public Sprite {
public:
    TutorialLayer();

    /// Null in a level without a lesson.
    tutorial1* tutorial() const { return tutorial_.get(); }

    /// Replaces the lesson by a new one of that level, which waits on its first frame.
    void updateTutorial(int sectorId, int levelId, bool show);
    void removeTutorial();

    void startTutorial(const std::shared_ptr<const GameSnapshot>& snapshot);
    void bulkUpdate(const std::shared_ptr<const GameSnapshot>& snapshot);
    void pause(bool paused);
    /// Hints on how to fly have no place around the window that ends a flight.
    void hideUntilResumed();

    /// A lesson is drawn in level coordinates, but for its child `fixed`, which is in the screen's.
    void follow(const Camera& camera);

private:
    std::shared_ptr<tutorial1> tutorial_;
};

}  // namespace voidhop
