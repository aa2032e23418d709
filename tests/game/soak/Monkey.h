#pragma once

#include <random>

#include "game/view/subcomponents/scene/PlayScene.h"
#include "harness/Game.h"

namespace voidhop {

/// A player who does anything at any time, and the same again for the same seed. It aims at
/// buttons and bodies more often than chance would, and may leave fingers down between gestures.
class Monkey {
public:
    Monkey(Game& game, unsigned seed) : game_(game), random_(seed) {}

    /// Makes gestures until they add up to that many more events. Throws `std::logic_error` in the
    /// first frame that leaves a body, a gauge or the camera without a number.
    void play(int events);
    /// Lifts every finger and key, and gives the game its focus back.
    void standBack();

    /// Presses, moves, releases, notches, keys, texts, resizes and changes of focus so far.
    int events() const { return events_; }

    template <class List>
    auto oneOf(const List& list) {
        return std::data(list)[below(static_cast<int>(std::size(list)))];
    }
    bool oneIn(int chances) { return below(chances) == 0; }

private:
    using Gesture = void (Monkey::*)();

    std::vector<Gesture> pickMood();

    void tapControl();
    void tapAnywhere();
    void holdBody();
    void flyToTheEnd();
    void drag();
    void pinch();
    void strayFinger();
    void wheel();
    void pressKey();
    void fillInRow();
    void resize();
    void suspend();
    void idle();
    void draw();

    void tap(Point at);
    void strike(int keyCode);
    void wait(int frames);
    void requireNumbers() const;
    /// Counts the event that the caller is about to send.
    Input& send();

    int below(int limit) { return static_cast<int>(random_() % limit); }
    Point within(const Rect& area);
    Point anywhere();
    Point onControl();
    Point onBody();
    Point reach(const Body& body);
    Point somewhere();
    long anyFinger();

    Game& game_;
    const PlayScene& scene_ = game_.find<PlayScene>();
    std::mt19937 random_;
    int events_ = 0;
};

}  // namespace voidhop
