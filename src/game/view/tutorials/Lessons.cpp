/*
 * Runs the tutorial clips by frame scripts that poll the latest GameSnapshot. A stage is a loop:
 * one frame tests the ship through advanceAt, and a later one jumps back to the stage's label
 * through repeatAt until the test succeeds. The snapshot and the language are static, so all
 * lessons share them. The snapshot may change at any time, but a lesson reads the language only
 * when it is made.
 */
#include "game/view/tutorials/Lessons.h"

#include <stdexcept>

#include "platform/core/Numbers.h"
#include "platform/library/AssetLibrary.h"

namespace voidhop {
namespace {

// Lists a clip before those inside it. It descends through clips only, so a clip within another
// kind of container is not found.
void collectClips(const Container& root, std::vector<Clip*>& clips) {
    for (const auto& child : root.children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get())) {
            clips.push_back(clip);
            collectClips(*clip, clips);
        }
    }
}

std::vector<Clip*> clipsWithin(const Container& root) {
    std::vector<Clip*> clips;
    collectClips(root, clips);
    return clips;
}

template <class Lesson>
void bindLesson(const char* libraryName) {
    AssetLibrary::bindClipClass(libraryName, [] { return std::make_shared<Lesson>(); });
}

}  // namespace

// Has to run before a lesson is made from the library, which otherwise does not know these
// classes. TutorialLayer's constructor sees to it.
void tutorial1::bindLessons() {
    bindLesson<tutorial1_1>("tutorial1_1");
    bindLesson<tutorial1_2>("tutorial1_2");
    bindLesson<tutorial1_4>("tutorial1_4");
}

tutorial1::tutorial1(std::string_view libraryName) : Clip(libraryName) {
    ignorePointer();
    for (Clip* clip : clipsWithin(*this)) {
        // The language comes first: gotoAndStop halts a clip that has a frame for it, which keeps
        // that clip out of animations_. Otherwise setPaused(false) would play it on through its
        // other languages.
        if (clip->hasLabel(lang)) clip->gotoAndStop(lang);
        if (clip->playing()) animations_.push_back(clip);
    }
    // Holds the lesson on its first frame until it is told to play, and later on its last.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { stop(); });
}

void tutorial1::setPaused(bool paused) {
    // Played on from its last frame, a finished lesson would begin again.
    paused || currentFrame() == totalFrames() ? stop() : play();
    // These go on even when the lesson itself rests on its last frame.
    for (Clip* animation : animations_) paused ? animation->stop() : animation->play();
}

// Walks the whole tree on each call and returns the first match, so an outer part wins over one of
// the same name inside it.
Clip& tutorial1::part(std::string_view partName) const {
    for (Clip* clip : clipsWithin(*this)) {
        if (clip->name == partName) return *clip;
    }
    throw std::out_of_range(libraryName() + " has no part " + std::string(partName));
}

void tutorial1::advanceAt(std::string_view objectId, std::string_view stageLabel) {
    const ShipSnapshot& ship = GS().ship;
    // Looks at the snapshot's current event, so the jump happens only if the event is still there
    // when playback next passes the testing frame.
    if (ship.event == ShipSnapshot::ENTER_ORBIT && ship.eventTarget == objectId) {
        gotoAndPlay(stageLabel);
    }
}

void tutorial1::repeatAt(int frame, const std::string& stageLabel) {
    addFrameScript(frame, [this, stageLabel] { gotoAndPlay(stageLabel); });
}

tutorial1_1::tutorial1_1() : tutorial1("tutorial1_1") {
    // Frame 4 leads back to s1 until frame 2 finds the ship in orbit around home-862.
    addFrameScript(2, [this] {
        labelShip();
        advanceAt("home-862", "s2");
    });
    repeatAt(4, "s1");
}

void tutorial1_1::labelShip() {
    constexpr double LABEL_BELOW_SHIP = 40;
    constexpr double MOVING_SPEED = 0.1;

    const ShipSnapshot& ship = GS().ship;
    // A latch: once the ship has gone faster than 0.1, the label stays hidden for this lesson,
    // even if the ship slows down again.
    if (ship.speed > MOVING_SPEED) moveLock_ = true;
    Clip& label = part("spdLabel");
    label.setPosition({ship.x, ship.y + LABEL_BELOW_SHIP});
    label.visible = !moveLock_;
}

tutorial1_2::tutorial1_2() : tutorial1("tutorial1_2") {
    addFrameScript(2, [this] { advanceAt("asteroid-5", "s2"); });
    repeatAt(4, "s1");
    // Tested only once the first stage is done, so reaching home-291 early does not skip the
    // asteroid.
    addFrameScript(5, [this] { advanceAt("home-291", "s3"); });
    repeatAt(7, "s2");
}

tutorial1_4::tutorial1_4() : tutorial1("tutorial1_4") {
    addFrameScript(2, [this] { advanceAt("asteroid-391", "s2"); });
    repeatAt(4, "s1");
    addFrameScript(5, [this] {
        showSpeed();
        advanceAt("home-148", "s3");
    });
    repeatAt(6, "s2");
}

void tutorial1_4::showSpeed() {
    constexpr double FULL_BAR_SPEED = 15;
    constexpr double SLINGSHOT_SPEED = 12;

    const ShipSnapshot& ship = GS().ship;
    const Clip& box = part("barbox");
    box.textField("current_speed_text").setText(numberText(roundHalfUp(ship.speed * 10) / 10));
    // A full bar stands for 15, so the slingshot speed of 12 fills 12 / 15 = 0.8 of it.
    box.clip("progress_bar").clip("bar").scaleX = ship.speed / FULL_BAR_SPEED;

    const bool fastEnough = ship.speed >= SLINGSHOT_SPEED;
    const bool underWay =
        ship.event == ShipSnapshot::LEFT_ORBIT && ship.eventTarget == "asteroid-391";
    part("i1_arrows").visible = fastEnough;
    // Unlike the arrows, this part stays when the ship has left the asteroid's orbit and drops
    // below the speed.
    part("i2").visible = fastEnough || underWay;
}

}  // namespace voidhop
