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

void probeFrames() {
    PlayedGame game({.window = true});
    SDL_GL_SetSwapInterval(0);

    std::tuple<double, int, double> worst;
    int drawCalls = 0;
    for (const int level : shippedLevels()) {
        Burn burn(game, level);
        for (const double zoom : ZOOMS) {
            const auto frames = burn.run(zoom, 9);
            worst = std::max(worst, {percentile(frames.whole, 50), level, zoom});
            drawCalls = std::max(drawCalls, frames.drawCalls);
        }
    }
    const auto [surveyed, level, zoom] = worst;
    const auto frames = Burn(game, level).run(zoom, 600);
    printFigure("level", level);
    printFigure("zoom", zoom);
    printFigure("median", percentile(frames.whole, 50));
    printFigure("slowest1Percent", percentile(frames.whole, 99));
    printFigure("own", percentile(frames.own, 50));
    printFigure("drawCalls", std::max(drawCalls, frames.drawCalls));
}

/// From the logo through every level, by way of the map.
void probeCampaign() {
    PlayedGame game({.window = true});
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

/// The level with the most in it, zoomed by a notch in every frame so that nothing stays cached.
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

void runProbe(std::string_view name) {
    if (name == "start") return probeStart();
    if (name == "frames") return probeFrames();
    if (name == "campaign") return probeCampaign();
    if (name == "editor") return probeEditor();
    throw std::runtime_error("there is no probe " + std::string(name));
}

}  // namespace voidhop
