#include "Probes.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "Figures.h"
#include "game/Startup.h"
#include "game/model/LevelModel.h"
#include "game/resources/Assets.h"
#include "harness/EditedGame.h"
#include "pilot/Pilot.h"
#include "platform/gpu/Scene.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Painter.h"

namespace voidhop {
namespace {

constexpr double ZOOMS[] = {0.2, 0.35, 0.5, 0.75, 1};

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
        while (count-- > 0) {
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

/// From the logo through every level, by way of the map.
void probeCampaign(std::string_view profile) {
    PlayedGame game({.device = deviceOf(profile), .window = true});
    SDL_GL_SetSwapInterval(0);
    // Drawing every frame would take an hour of play, and hold no more memory.
    int frame = 0;
    const Connection drawing = game.stage().enterFrame.add([&] {
        if (frame++ % 10 == 0) show(game.application());
    });
    game.wait(7);
    game.skipIntro();

    std::pair<double, int> slowestLaunch;
    for (const int level : shippedLevels()) {
        game.wait(1);
        frame = 1;
        const double launch = millisecondsFor([&] {
            game.launchLevel(level);
            show(game.application());
        });
        slowestLaunch = std::max(slowestLaunch, {launch, level});
        game.pressStart();
        if (!Pilot(game).fly(FlightPlan::ofLevel(level)).score) {
            throw std::runtime_error("the plan of level " + std::to_string(level) +
                                     " does not win");
        }
        game.wait(1);
        game.pressKey(key::BACK);
    }
    printFigure("launch", slowestLaunch.first);
    printFigure("level", slowestLaunch.second);
    printFigure("peakMemory", peakMemoryMiB());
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

}  // namespace

void runProbe(std::string_view name, std::string_view argument) {
    const auto level = [&] { return std::stoi(std::string(argument)); };
    if (name == "start") return probeStart();
    if (name == "busiest") return probeBusiest();
    if (name == "frames") return probeFrames(level());
    if (name == "campaign") return probeCampaign(argument);
    if (name == "editor") return probeEditor();
    throw std::runtime_error("there is no probe " + std::string(name));
}

}  // namespace voidhop
