#include "Probes.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "Figures.h"
#include "game/Startup.h"
#include "game/model/ConfigModel.h"
#include "game/model/LevelModel.h"
#include "game/resources/Assets.h"
#include "harness/EditedGame.h"
#include "pilot/Pilot.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/gpu/Scene.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Painter.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

constexpr double ZOOMS[] = {0.2, 0.35, 0.5, 0.75, 1};

/// When this probe last told how far it has come. The bench said what it measures just before it.
double toldAt = wallClockMs();

/// How far a long probe has come, on standard error, at most every 20 seconds: with a few seconds
/// at most between two calls, a line comes at least every 30. Called between measurements, never
/// inside one.
template <class Words>
void tellProgress(Words words) {
    if (wallClockMs() - toldAt < 20'000) return;
    toldAt = wallClockMs();
    std::fprintf(stderr, "  %s\n", words().c_str());
}

/// Until the picture is really there, and not just asked for.
void show(Application& application) {
    application.draw();
    glFinish();
}

std::vector<int> shippedLevels() {
    installLevels(sourceFolder() / "levels");
    std::vector<int> ids;
    for (int id = 1; std::filesystem::exists(levelFile(id)); ++id) ids.push_back(id);
    return ids;
}

void probeStart() {
    Application application;
    startGame(application, {.platform = "ipad"});
    application.step();
    show(application);
    printFigure("firstFrameAt", wallClockMs());

    // One tap skips the logo. The next is taken once the title shows and the assets are in.
    application.input().press({});
    application.input().release({});
    do {
        application.step();
        show(application);
    } while (!Assets::has("ship.png"));
    printFigure("titleReadyAt", wallClockMs());
}

/// Walks a tree as the renderer does, and gathers its quads for nobody.
struct DryPainter : Painter {
    void drawQuad(const std::shared_ptr<GlTexture>&, const PaintedQuad& quad,
                  const PaintState& state) override {
        for (const Point corner : quad.corners) corners.push_back(state.matrix.apply(corner));
    }
    std::vector<Point> corners;
};

/// A level seen from over the ship, whose engine is kept firing.
class Burn {
public:
    Burn(PlayedGame& game, int level) : game_(game), level_(level) { start(); }

    struct Frames {
        std::vector<double> whole, own;
        int drawCalls = 0;
    };

    Frames run(double zoom, int count) {
        Frames frames;
        for (int frame = 1; frame <= count; ++frame) {
            tellProgress([&] {
                return "level " + std::to_string(level_) + " at zoom " + numberText(zoom) +
                       ", frame " + std::to_string(frame) + " of " + std::to_string(count);
            });
            if (game_.won() || game_.lost()) start();
            game_.ship().fuel = BodyShip::FUEL_TOTAL;
            game_.camera().setView(game_.ship().position(), zoom);
            const double step = millisecondsFor([&] { game_.step(); });
            frames.whole.push_back(step + millisecondsFor([&] { show(game_.application()); }));
            frames.own.push_back(step + millisecondsFor([&] { walkTrees(); }));
            frames.drawCalls = std::max(frames.drawCalls, game_.application().drawCalls());
        }
        return frames;
    }

private:
    void start() {
        game_.input().releaseAll();
        game_.pressKey(key::BACK);
        game_.startLevel(level_);
        show(game_.application());
        const auto legs = FlightPlan::ofLevel(level_).legs;
        const auto first =
            std::ranges::find_if(legs, [](const auto& leg) { return !leg.held.empty(); });
        game_.holdBody(first->held);
        game_.wait(1);
    }

    void walkTrees() {
        DryPainter painter;
        painter.paintChild(*gpu::Scene::current()->root(), {});
        painter.paintChild(game_.stage(), {});
    }

    PlayedGame& game_;
    int level_;
};

/// The level with the most bodies and textures once it is drawn, which has the most to step, walk,
/// batch and draw; nothing in the choice depends on time. On the way, the most draw calls that any
/// level takes at any zoom.
void probeBusiest() {
    PlayedGame game({.window = true});
    SDL_GL_SetSwapInterval(0);
    std::pair<int, int> busiest;
    int drawCalls = 0;
    for (const int level : shippedLevels()) {
        Burn burn(game, level);
        const auto bodies = static_cast<int>(game.get<LevelModel>().bodies().size());
        busiest = std::max(busiest, {bodies + GlTexture::liveCount(), level});
        for (const double zoom : ZOOMS)
            drawCalls = std::max(drawCalls, burn.run(zoom, 2).drawCalls);
    }
    printFigure("level", busiest.second);
    printFigure("drawCalls", drawCalls);
}

/// Every zoom of the busiest level, reported at the slowest.
void probeFrames(int level) {
    PlayedGame game({.window = true});
    SDL_GL_SetSwapInterval(0);

    Burn burn(game, level);
    std::tuple<double, double, Burn::Frames> worst;
    for (const double zoom : ZOOMS) {
        auto frames = burn.run(zoom, 600);
        const double median = percentile(frames.whole, 50);
        if (median > std::get<0>(worst)) worst = {median, zoom, std::move(frames)};
    }
    const auto& [median, zoom, frames] = worst;
    printFigure("zoom", zoom);
    printFigure("median", median);
    printFigure("slowest1Percent", percentile(frames.whole, 99));
    printFigure("own", percentile(frames.own, 50));
}

/// The profiles that the bench compares, each on a stage of the desktop's size.
Device deviceOf(std::string_view profile) {
    if (profile == "kindle") {
        // The one device that reports its screen the way it is held.
        return {.os = "Linux", .resolutionX = 1024, .resolutionY = 768, .language = "en"};
    }
    return {.os = profile == "ipad1" ? "iPad1" : "Desktop",
            .resolutionX = 768,
            .resolutionY = 1024,
            .language = "en"};
}

/// The busiest frame that a probe has drawn so far, and what was on screen in it.
class DrawCalls {
public:
    explicit DrawCalls(PlayedGame& game) : game_(game) {}

    void count(int level) {
        const int calls = game_.application().drawCalls();
        if (calls <= most_) return;
        most_ = calls;
        level_ = level;
        SceneWindows& windows = game_.windows();
        const std::pair<const DisplayObject*, int> shown[] = {
            {&windows.countdown, 1}, {&windows.pauseMenu, 2}, {&windows.completeMenu, 3}};
        window_ = 0;
        for (const auto& [window, code] : shown) {
            if (Game::isShown(*window)) window_ = code;
        }
    }
    void print() const {
        printFigure("drawCalls", most_);
        printFigure("drawCallsLevel", level_);
        printFigure("drawCallsWindow", window_);
    }

private:
    PlayedGame& game_;
    int most_ = 0, level_ = 0;
    /// 0 for none, 1 the countdown, 2 the pause menu, 3 the level-complete window.
    int window_ = 0;
};

/// From the logo through every level, by way of the map, drawing one frame in `drawEvery`. When
/// every frame is drawn, the pause menu also opens and closes once the countdown is over.
void probeCampaign(std::string_view profile, int drawEvery) {
    PlayedGame game({.device = deviceOf(profile), .window = true});
    SDL_GL_SetSwapInterval(0);
    DrawCalls drawCalls(game);
    const std::vector<int> levels = shippedLevels();
    int frame = 0, level = 0;
    const Connection drawing = game.stage().enterFrame.add([&] {
        // Never while a launch is timed, which is before its level is set.
        if (level > 0) {
            tellProgress([&] {
                return "level " + std::to_string(level) + " of " + std::to_string(levels.size());
            });
        }
        if (frame++ % drawEvery != 0) return;
        show(game.application());
        if (level > 0) drawCalls.count(level);
    });
    game.wait(7);
    game.skipIntro();

    std::pair<double, int> slowestLaunch;
    for (const int id : levels) {
        game.wait(1);
        frame = 1;
        const double launch = millisecondsFor([&] {
            game.launchLevel(id);
            show(game.application());
        });
        level = id;
        drawCalls.count(id);
        slowestLaunch = std::max(slowestLaunch, {launch, id});
        game.pressStart();
        if (drawEvery == 1) {
            game.tap(*game.hud().pauseButton);
            game.step(2);
            game.tap(*game.hud().pauseButton);
        }
        if (!Pilot(game).fly(FlightPlan::ofLevel(id)).score) {
            throw std::runtime_error("the plan of level " + std::to_string(id) + " does not win");
        }
        game.wait(1);
        game.pressKey(key::BACK);
        level = 0;
    }
    printFigure("launch", slowestLaunch.first);
    printFigure("level", slowestLaunch.second);
    printFigure("peakMemory", peakMemoryMiB());
    drawCalls.print();
}

/// The level with the most in its document, zoomed by a notch in every frame so that nothing
/// stays cached.
void probeEditor() {
    const int level = std::ranges::max(
        shippedLevels(), {}, [](int id) { return std::filesystem::file_size(levelFile(id)); });
    EditedGame game(level, /*window=*/true);
    SDL_GL_SetSwapInterval(0);
    show(game.application());

    std::vector<double> frames;
    for (int frame = 0; frame < 270; ++frame) {
        frames.push_back(millisecondsFor([&] {
            game.input().wheel({512, 384}, frame % 28 < 14 ? -3 : 3);
            game.step();
            show(game.application());
        }));
    }
    printFigure("level", level);
    printFigure("slowest1Percent", percentile(frames, 99));
}

/// The time that merging draw calls adds to a frame, drawn again and again with merging on and off
/// in turns, one first and then the other, so that both see the machine as it is at that moment.
void timeMerging(Application& application, const char* name, int pairs) {
    int calls[2] = {};
    const auto frame = [&](bool merging) {
        application.setDrawCallMerging(merging);
        const double ms = millisecondsFor([&] { show(application); });
        calls[merging] = application.drawCalls();
        return ms;
    };
    frame(true);
    frame(false);
    std::vector<double> merged, unmerged, more, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        const bool mergedFirst = pair % 2 == 1;
        const double first = frame(mergedFirst), second = frame(!mergedFirst);
        merged.push_back(mergedFirst ? first : second);
        unmerged.push_back(mergedFirst ? second : first);
        more.push_back(merged.back() - unmerged.back());
        ratios.push_back(merged.back() / unmerged.back());
    }
    application.setDrawCallMerging(true);
    const std::string prefix(name);
    printFigure((prefix + "CallsUnmerged").c_str(), calls[0]);
    printFigure((prefix + "Calls").c_str(), calls[1]);
    printFigure((prefix + "Merged").c_str(), percentile(merged, 50));
    printFigure((prefix + "Unmerged").c_str(), percentile(unmerged, 50));
    printFigure((prefix + "MsMore").c_str(), percentile(more, 50));
    printFigure((prefix + "Ratio").c_str(), percentile(ratios, 50));
}

int quadsOnScreen(PlayedGame& game) {
    DryPainter painter;
    painter.paintChild(*gpu::Scene::current()->root(), {});
    painter.paintChild(game.stage(), {});
    return static_cast<int>(painter.corners.size() / 4);
}

/// What merging costs on the frame of the game with the most quads: that of the level with the most
/// draw calls under its level-complete window, or of any level in flight at one of the zooms.
void probeMerging(int windowLevel) {
    PlayedGame game({.window = true});
    SDL_GL_SetSwapInterval(0);
    std::tuple<int, int, double> busiest;
    for (const int level : shippedLevels()) {
        Burn burn(game, level);
        for (const double zoom : ZOOMS) {
            burn.run(zoom, 1);
            busiest = std::max(busiest, {quadsOnScreen(game), level, zoom});
        }
    }
    game.input().releaseAll();
    game.pressKey(key::BACK);
    game.startLevel(windowLevel);
    if (!Pilot(game).fly(FlightPlan::ofLevel(windowLevel)).score) {
        throw std::runtime_error("the plan of level " + std::to_string(windowLevel) +
                                 " does not win");
    }
    game.wait(1);
    const int underWindow = quadsOnScreen(game);
    if (underWindow < std::get<0>(busiest)) {
        const auto [quads, level, zoom] = busiest;
        Burn burn(game, level);
        burn.run(zoom, 1);
    }
    const auto [quads, level, zoom] = std::max(busiest, {underWindow, windowLevel, 0});
    printFigure("busiestQuads", quads);
    printFigure("busiestLevel", level);
    printFigure("busiestZoom", zoom);
    timeMerging(game.application(), "busiest", 201);
}

/// What merging costs on a frame made to be its worst: 8,000 small pictures that cover nothing,
/// every other one the same picture. A probe of its own, since a second window in one
/// process is not always granted.
void probeMergingWorst() {
    Application application;
    application.openWindow("merging");
    SDL_GL_SetSwapInterval(0);
    const auto shared = std::make_shared<BitmapData>(6, 6, 0xFFFF0000);
    constexpr int QUADS = 8000, COLUMNS = 128, CELL = 8;
    for (int i = 0; i < QUADS; ++i) {
        const auto picture = i % 2 == 0 ? shared : std::make_shared<BitmapData>(6, 6, 0xFF00FF00);
        const auto bitmap = application.stage().add<Bitmap>(picture);
        bitmap->x = i % COLUMNS * CELL;
        bitmap->y = i / COLUMNS * CELL;
    }
    timeMerging(application, "worst", 21);
}

}  // namespace

void runProbe(std::string_view name, std::string_view argument) {
    const auto level = [&] { return std::stoi(std::string(argument)); };
    if (name == "start") return probeStart();
    if (name == "busiest") return probeBusiest();
    if (name == "frames") return probeFrames(level());
    // Drawing every frame would take as long as an hour of play, and hold no more memory.
    if (name == "campaign") return probeCampaign(argument, 10);
    if (name == "drawCalls") return probeCampaign("desktop", 1);
    if (name == "editor") return probeEditor();
    if (name == "merging") return probeMerging(level());
    if (name == "mergingWorst") return probeMergingWorst();
    if (name == "antiAliasing") {
        Device::current() = deviceOf(argument);
        Logger::setEnabled(false);
        const ConfigModel profile;
        return printFigure("samples", ConfigModel::GPU_AA);
    }
    throw std::runtime_error("there is no probe " + std::string(name));
}

}  // namespace voidhop
