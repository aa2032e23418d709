/*
 * Drives the real game frame by frame, on behalf of a test. A gesture hands its events to the
 * input and then steps the application, so the game has had a frame to react when the call
 * returns. Waiting is counted in frames and not in real time, so its length does not depend on the
 * speed of the machine.
 */
#include "harness/Game.h"

#include "game/Startup.h"
#include "game/model/LevelModel.h"
#include "game/signals/GameEventSignals.h"
#include "game/view/components/IntroView.h"
#include "platform/core/Random.h"
#include "platform/gpu/Scene.h"

namespace voidhop {

namespace {

// Depth first, a parent before its children, which settles what counts as the first match in
// `find`. An empty name matches every object.
void collect(DisplayObject& object, std::string_view name, std::vector<DisplayObject*>& found) {
    if (name.empty() || object.name == name) found.push_back(&object);
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children()) collect(*child, name, found);
    }
}

int framesIn(double seconds) {
    return toInt(roundHalfUp(seconds * Clock::FRAME_RATE));
}

}  // namespace

Game::Game(const GameOptions& options) {
    // Seed, levels and device are all set before the game starts, so that its start-up already
    // sees them.
    seedRandom(1);
    installLevels(options.levels);
    if (options.device) Device::current() = *options.device;
    root_ = &startGame(application_, options.variant, options.window);
}

void Game::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) application_.step();
}

void Game::wait(double seconds) {
    step(framesIn(seconds));
}

bool Game::stepUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before each step and once after the last. If it holds already, no
    // frame passes; with two frames allowed, it is tested up to three times.
    for (int left = framesIn(seconds); !holds(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Game::hold(Point at, int frames) {
    input().press(at);
    step(frames);
    input().release(at);
    step();
}

void Game::drag(Point from, Point to, int frames) {
    input().press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Over 4 frames from x = 0 to 100, the moves go to 25, 50, 75 and 100. The last one lands
        // exactly on `to`.
        input().move(from + (to - from) * frame / frames);
        step();
    }
    input().release(to);
    step();
}

void Game::hover(Point at) {
    input().move(at);
    step();
}

void Game::pressKey(int keyCode) {
    input().keyDown(keyCode);
    input().keyUp(keyCode);
    step();
}

void Game::skipIntro() {
    const IntroView& intro = find<IntroView>();
    for (int taps = 0; intro.visible; ++taps) {
        // Two taps must be enough; if the intro is still visible after them, this throws instead
        // of looping forever.
        if (taps == 2) throw std::runtime_error("the intro does not end");
        tap(Point{1, 1});
    }
}

void Game::launchLevel(int id) {
    skipIntro();
    // Listens before the request goes out, so a level that is built during the dispatch itself is
    // not missed.
    const Recording built(get<LevelBuildingCompleteSig>());
    get<NextLevelRequestedSig>().dispatch(id);
    if (!stepUntil([&] { return !built.empty(); }, 1)) {
        throw std::runtime_error("level " + std::to_string(id) + " does not load");
    }
}

std::shared_ptr<Body> Game::body(std::string_view objectId) {
    for (const auto& each : get<LevelModel>().bodies()) {
        if (each->object_id == objectId) return each;
    }
    throw std::out_of_range("no body " + std::string(objectId));
}

bool Game::isShown(const DisplayObject& object) {
    for (const DisplayObject* around = &object; around; around = around->parent()) {
        if (!around->visible) return false;
    }
    // A detached subtree can be visible all the way up, so being on the stage is a separate
    // condition.
    return object.stage() != nullptr;
}

Point Game::centerOf(const DisplayObject& object) {
    // The center is taken in the object's own coordinates and then mapped, so it also holds for a
    // scaled or rotated object.
    return object.localToGlobal(object.localBounds().center());
}

std::shared_ptr<BitmapData> Game::screenshot(const std::string& name) {
    const auto picture = application_.screenshot();
    if (const char* folder = std::getenv("VOIDHOP_SCREENSHOTS"); folder && !name.empty()) {
        picture->savePng(std::filesystem::path(folder) / (name + ".png"));
    }
    return picture;
}

std::vector<DisplayObject*> Game::objectsNamed(std::string_view name) {
    std::vector<DisplayObject*> found;
    collect(stage(), name, found);
    if (const gpu::Scene* scene = gpu::Scene::current(); scene && scene->root()) {
        collect(*scene->root(), name, found);
    }
    return found;
}

}  // namespace voidhop
