/*
 * Turns a seeded random stream into touches, keys, texts, resizes and changes of focus, and lets
 * the game run between them. play() picks a weighted list of gestures and calls them at random
 * until the event count reaches its goal. Gestures choose their targets with the functions at the
 * end and send input through send(), which does the counting. Frames run through wait(), except
 * for the long step in idle(), and wait() checks after each that positions and gauges are still
 * finite. The choices share one generator, so the order of the draws decides what a seed plays.
 */
#include "game/soak/Monkey.h"

#include "game/model/LevelModel.h"
#include "game/model/bodies/BodyShip.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/TextInput.h"
#include "platform/gpu/Scene.h"

namespace voidhop {
namespace {

// A key that is listed twice is struck twice as often: SPACE is 2 of the 24 entries, TAB 1.
constexpr int KEYS[] = {key::BACKSPACE,
                        key::TAB,
                        key::ENTER,
                        key::BACK,
                        key::SPACE,
                        key::SPACE,
                        key::PAGE_UP,
                        key::PAGE_DOWN,
                        key::END,
                        key::HOME,
                        key::LEFT,
                        key::UP,
                        key::RIGHT,
                        key::DOWN,
                        key::DELETE,
                        key::DELETE,
                        key::BACKQUOTE,
                        'B',
                        'B',
                        'F',
                        'J',
                        'R',
                        'V',
                        'X'};

constexpr const char* TEXTS[] = {"0",        "1",          "2",    "-1",    "0.5",    "40",
                                 "300",      "-300",       "5000", "1e-9",  "1e-320", "100000",
                                 "1e9",      "-1e15",      "1e15", "1e150", "1e308",  "NaN",
                                 "Infinity", "",           " ",    "true",  "loop",   "pingpong",
                                 "terminal", "asteroid01", "ship", "žluť 🚀"};

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool takesTaps(const DisplayObject& object) {
    return object.handCursor || object.hasEventListener(PointerEvent::CLICK) ||
           object.hasEventListener(PointerEvent::PRESS) ||
           object.hasEventListener(gpu::TouchEvent::TOUCH);
}

template <class T>
std::vector<T*> shown(Game& game) {
    std::vector<T*> objects = game.findAll<T>();
    std::erase_if(objects, [](const T* object) { return !Game::isShown(*object); });
    return objects;
}

}  // namespace

void Monkey::play(int events) {
    const std::vector<Gesture> mood = pickMood();
    // events_ counts over the monkey's whole life, so the goal is set from where it stands. The
    // last gesture may overshoot it.
    for (const int enough = events_ + events; events_ < enough;) {
        (this->*oneOf(mood))();
        // Often none, so that two gestures fall into one frame.
        wait(below(3));
    }
}

void Monkey::standBack() {
    // pressKey() can leave SHIFT down across gestures. This input goes past send(), so it is not
    // counted.
    game_.input().keyUp(key::SHIFT);
    game_.input().releaseAll();
    game_.stage().activated.dispatch();
    wait(1);
}

/// Each gesture as often as its share. Half of them are left out, since an even mix gets nowhere:
/// a restart would cut every flight short.
std::vector<Monkey::Gesture> Monkey::pickMood() {
    static constexpr std::pair<int, Gesture> SHARES[] = {
        {30, &Monkey::tapControl}, {16, &Monkey::tapAnywhere}, {12, &Monkey::holdBody},
        {24, &Monkey::drag},       {8, &Monkey::pinch},        {16, &Monkey::strayFinger},
        {10, &Monkey::wheel},      {28, &Monkey::pressKey},    {20, &Monkey::fillInRow},
        {1, &Monkey::resize},      {1, &Monkey::suspend},      {2, &Monkey::idle},
        {6, &Monkey::flyToTheEnd}};
    // These two are in each mood. tapControl() sends at least a press and a release, so play()
    // comes to its end even if chance leaves out all the others.
    std::vector<Gesture> mood{&Monkey::tapControl, &Monkey::draw};
    for (const auto& [share, gesture] : SHARES) {
        // One copy for each point of its share. If tapControl() alone is let in, the mood holds 31
        // copies of it and one of draw().
        if (oneIn(2)) mood.insert(mood.end(), share, gesture);
    }
    return mood;
}

// The gestures.

void Monkey::tapControl() {
    const Point at = onControl();
    tap(at);
    if (oneIn(6)) tap(at);
}

void Monkey::tapAnywhere() {
    tap(oneIn(2) ? onBody() : anywhere());
}

void Monkey::holdBody() {
    const long finger = anyFinger();
    const Point at = onBody();
    send().press(at, finger);
    if (scene_.updatesEnabled()) wait(below(oneIn(4) ? 90 : 10));
    if (!oneIn(6)) send().release(at, finger);
}

/// As a player would, so that some levels are won and some lost.
void Monkey::flyToTheEnd() {
    const LevelModel& level = game_.get<LevelModel>();
    const BodyKind kind = oneIn(2) ? BodyKind::HOME : BodyKind::BLACK_HOLE;
    const auto goal = std::ranges::find(level.bodies(), kind, &Body::kind);
    if (goal == level.bodies().end() || !scene_.updatesEnabled()) return;
    const Point at = reach(**goal);
    // Starts with no finger down, since earlier gestures may have left some. The hold then stays
    // on one point of the screen, even if the camera moves.
    send().releaseAll();
    send().press(at);
    // For as long as the level runs, within reason.
    for (int frame = 0; frame < 300; ++frame) {
        const Point before = level.ship()->position();
        wait(1);
        // A ship that has not moved for a frame is taken as the end of the flight. The first six
        // frames are exempt, as it may not have set off yet.
        if (level.ship()->position() == before && frame > 5) break;
    }
    send().release(at);
}

void Monkey::drag() {
    const long finger = anyFinger();
    const Point from = somewhere();
    const Point to = anywhere();
    const int moves = 1 + below(24);
    send().press(from, finger);
    for (int move = 1; move <= moves; ++move) {
        // With 4 moves the finger goes to 1/4, 1/2, 3/4 and the whole of the way, so the last move
        // ends at `to`.
        send().move(from + (to - from) * move / moves, finger);
        if (oneIn(30)) pressKey();
        if (oneIn(3)) wait(1);
    }
    if (!oneIn(6)) send().release(to, finger);
}

void Monkey::pinch() {
    Point fingers[] = {somewhere(), anywhere()};
    // Two fingers on one spot are 0 apart, a distance that a zoom factor cannot be divided by.
    if (oneIn(5)) fingers[1] = fingers[0];
    for (const long finger : {0, 1}) send().press(fingers[finger], finger);
    for (int moves = below(24); moves > 0; --moves) {
        const long finger = below(2);
        fingers[finger] = oneIn(5) ? fingers[1 - finger] : anywhere();
        send().move(fingers[finger], finger);
        if (oneIn(3)) wait(1);
    }
    const long first = below(2);
    for (const long finger : {first, 1 - first}) send().release(fingers[finger], finger);
}

/// One event of any finger, whether it is down or not.
void Monkey::strayFinger() {
    const long finger = anyFinger();
    const Point at = somewhere();
    (send().*oneOf(std::array{&Input::press, &Input::move, &Input::release}))(at, finger);
}

void Monkey::wheel() {
    const Point at = anywhere();
    send().wheel(at, oneOf(std::array{-300, -6, -3, -3, 3, 3, 300}));
}

void Monkey::pressKey() {
    if (oneIn(12)) return send().keyDown(key::SHIFT);
    if (oneIn(6)) return send().keyUp(key::SHIFT);
    if (oneIn(12)) return send().type(oneOf(TEXTS));
    strike(oneOf(KEYS));
}

void Monkey::fillInRow() {
    const auto rows = shown<TextInput>(game_);
    if (rows.empty()) return;
    tap(Game::centerOf(*oneOf(rows)));
    strike(key::BACKSPACE);
    send().type(oneOf(TEXTS));
    // Looked up only now, because the tap may have run a frame that changed what is on the screen.
    if (const auto buttons = shown<PushButton>(game_); !buttons.empty()) {
        tap(Game::centerOf(*oneOf(buttons)));
    }
}

void Monkey::resize() {
    ++events_;
    // Drawn on a line of its own: C++ leaves the order of a call's arguments open, and the same
    // seed has to give the same size.
    const int width = 320 + below(1200);
    game_.application().resizeWindow(width, 240 + below(600));
}

void Monkey::suspend() {
    send().releaseAll();
    game_.stage().deactivated.dispatch();
    wait(below(20));
    // The click that brings a window back can arrive before its focus does.
    if (oneIn(3)) tapControl();
    ++events_;
    game_.stage().activated.dispatch();
}

void Monkey::idle() {
    // This step bypasses wait(), so its outcome is checked no earlier than after the next frame
    // that wait() runs.
    if (oneIn(4)) game_.application().step(below(5000));
    wait(below(100));
}

void Monkey::draw() {
    if (oneIn(2)) game_.application().draw();
}

// What they are made of.

void Monkey::tap(Point at) {
    const long finger = anyFinger();
    send().press(at, finger);
    wait(below(2));
    send().release(at, finger);
}

void Monkey::strike(int keyCode) {
    send().keyDown(keyCode);
    send().keyUp(keyCode);
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames) {
        game_.step();
        requireNumbers();
    }
}

void Monkey::requireNumbers() const {
    const auto require = [](bool holds, const std::string& what) {
        if (!holds) throw std::logic_error(what + " has lost its numbers");
    };
    const LevelModel& level = game_.get<LevelModel>();
    for (const auto& body : level.bodies()) {
        require(isFinite(body->position()) && std::isfinite(body->angle), body->template_);
    }
    if (const auto ship = level.ship()) {
        require(std::isfinite(ship->fuel) && std::isfinite(ship->oxygenLeft), "a gauge");
    }
    require(isFinite(scene_.camera.offset()) && std::isfinite(scene_.camera.zoom()), "the camera");
}

Input& Monkey::send() {
    ++events_;
    return game_.input();
}

// Where they go.

Point Monkey::within(const Rect& area) {
    // below() gives 0 to 999, so the near edge can be hit and the far edge cannot: across 1000
    // from -50, x runs from -50 to 949. Braces evaluate left to right, so x is drawn before y.
    return {area.x + area.width * below(1000) / 1000, area.y + area.height * below(1000) / 1000};
}

/// Also a little outside the window, where a drag may lead.
Point Monkey::anywhere() {
    return within({-50, -50, game_.stage().stageWidth() + 100, game_.stage().stageHeight() + 100});
}

Point Monkey::onControl() {
    const Rect screen{0, 0, game_.stage().stageWidth(), game_.stage().stageHeight()};
    auto controls = shown<DisplayObject>(game_);
    std::erase_if(controls, [&](const DisplayObject* object) {
        return !takesTaps(*object) || !screen.contains(Game::centerOf(*object));
    });
    return controls.empty() ? anywhere() : Game::centerOf(*oneOf(controls));
}

Point Monkey::onBody() {
    const Bodies& bodies = game_.get<LevelModel>().bodies();
    return bodies.empty() ? anywhere() : reach(*oneOf(bodies));
}

Point Monkey::reach(const Body& body) {
    // A body at (2000, 2000) on the screen is about 2828 from the corner and is aimed at; one at
    // (3000, 0) is not.
    const Point at = scene_.camera.toScreen(body.position());
    // No finger reaches further than the desktop.
    return at.length() < 3000 ? at : anywhere();
}

Point Monkey::somewhere() {
    return (this->*oneOf(std::array{&Monkey::anywhere, &Monkey::onControl, &Monkey::onBody}))();
}

long Monkey::anyFinger() {
    // Three times in four it is the mouse, else finger 0, 1 or 2, so a gesture may press a finger
    // that is already down.
    return oneIn(4) ? below(3) : Input::MOUSE;
}

}  // namespace voidhop
