/*
 * Makes the level's lesson by name from the asset library and passes pauses, snapshots and the
 * camera on to it. updateTutorial comes first, then startTutorial. Without a lesson the other
 * calls do nothing.
 */
#include "game/view/tutorials/TutorialLayer.h"

#include "game/resources/Assets.h"
#include "game/view/subcomponents/scene/Camera.h"

namespace voidhop {

TutorialLayer::TutorialLayer() {
    ignorePointer();
    tutorial1::bindLessons();
}

void TutorialLayer::updateTutorial(int sectorId, int levelId, bool show) {
    // Done before the checks, so the old lesson goes even when no new one follows.
    removeTutorial();
    const auto makeLesson =
        Assets::getClass("tutorial" + std::to_string(sectorId) + "_" + std::to_string(levelId));
    if (!show || !makeLesson) return;
    // Gives null for a clip that is not a lesson, and the level then counts as having none.
    tutorial_ = std::dynamic_pointer_cast<tutorial1>(makeLesson());
    if (tutorial_) addChild(tutorial_);
}

void TutorialLayer::removeTutorial() {
    removeChildren();
    tutorial_.reset();
}

void TutorialLayer::startTutorial(const std::shared_ptr<const GameSnapshot>& snapshot) {
    if (!tutorial_) return;
    // Comes before the rewind, as the lesson's frame scripts read the snapshot.
    tutorial_->setGS(snapshot);
    tutorial_->gotoAndStop(1);
    tutorial_->play();
}

void TutorialLayer::bulkUpdate(const std::shared_ptr<const GameSnapshot>& snapshot) {
    if (tutorial_) tutorial_->setGS(snapshot);
}

void TutorialLayer::pause(bool paused) {
    if (!tutorial_) return;
    tutorial_->setPaused(paused);
    if (!paused) tutorial_->visible = true;
}

void TutorialLayer::hideUntilResumed() {
    if (tutorial_) tutorial_->visible = false;
}

void TutorialLayer::follow(const Camera& camera) {
    if (!tutorial_) return;
    tutorial_->setPosition(camera.offset());
    tutorial_->setScale(camera.zoom());
    if (DisplayObject* fixed = tutorial_->findChild("fixed")) {
        // Undoes the camera for this child: at zoom 2 its scale of 0.5 comes to 1 on screen, and
        // its origin lands on the screen's.
        fixed->setPosition(camera.toLevel({}));
        fixed->setScale(1 / camera.zoom());
    }
}

}  // namespace voidhop
