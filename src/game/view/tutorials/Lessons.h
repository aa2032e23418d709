#pragma once

#include "game/signals/GameSnapshot.h"
#include "platform/display/Clip.h"

namespace voidhop {

/// A lesson: a clip over the level whose frame scripts watch the ship. Each stage of it is a short
/// loop of frames under a label, and its last frame is the end.
class tutorial1 : public Clip {
public:
    /// The latest snapshot that any lesson was given.
    static inline std::shared_ptr<const GameSnapshot> gamestats = std::make_shared<GameSnapshot>();
    /// The language of the lessons made from now on.
    static inline std::string lang = "en";

    /// Has the asset library make its lesson clips as the classes below.
    static void bindLessons();

    static void setGS(std::shared_ptr<const GameSnapshot> snapshot) { gamestats = snapshot; }
    static const GameSnapshot& GS() { return *gamestats; }

    /// Freezes the lesson with all that moves in it, or lets it go on unless it is over.
    void setPaused(bool paused);

protected:
    explicit tutorial1(std::string_view libraryName);

    /// The named part, at whatever depth; throws `std::out_of_range` when the art has none.
    Clip& part(std::string_view partName) const;
    /// Goes on to a stage if the ship is within that body's reach.
    void advanceAt(std::string_view objectId, std::string_view stageLabel);
    void repeatAt(int frame, const std::string& stageLabel);

private:
    /// The clips inside that play by themselves.
    std::vector<Clip*> animations_;
};

/// Hold the home planet to fly there.
class tutorial1_1 : public tutorial1 {
public:
    tutorial1_1();

private:
    void labelShip();

    bool moveLock_ = false;
};

/// Hop by way of an asteroid.
class tutorial1_2 : public tutorial1 {
public:
    tutorial1_2();
};

/// Gain speed in an orbit, then let it fling the ship home.
class tutorial1_4 : public tutorial1 {
public:
    tutorial1_4();

private:
    void showSpeed();
};

}  // namespace voidhop
