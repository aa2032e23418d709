/*
 * Shows an asteroid's skin and, where the skin has a tank, its fuel level and the beam to a
 * refuelling ship. The first use of a tank skin renders the rock once and the tank in every phase,
 * and the cache keeps them. Each update picks the phase from the body's fill. Refuelling starts
 * and ends in tankShip, and the ship held by tankStop_ tells which state it is in.
 */
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteAsteroid.h"

#include <algorithm>

#include "game/model/ConfigModel.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "platform/display/Clip.h"
#include "support/logging/Logger.h"

namespace voidhop {
namespace {

constexpr int TANK_PHASES = GpuBodySpriteAsteroid::TANK_PHASES;
constexpr double ROCK_MARGIN = 20;
constexpr double TANK_MARGIN = 2;

constexpr Point BEAM_FRAME_SIZE{256, 92};
constexpr Point BEAM_PIVOT{42, 45};
constexpr int BEAM_FRAMES = 16;
constexpr int BEAM_FPS = 30;

/// The rock is the same in every phase, and most of the picture, so it is kept only once.
struct RenderedTank {
    gpu::Texture rock;
    /// From empty to full.
    std::vector<gpu::Texture> phases;
    Point position;
};

/// The clip as `placement` puts it, with the origin in the middle of the picture.
gpu::Texture render(const Clip& clip, const Matrix& placement, double margin, double subscale) {
    // The picture reaches equally far on both sides of the origin: a box from -30 to 50 at
    // subscale 0.5 becomes 2 * 25 = 50 pixels wide. Doubling after the rounding keeps the size
    // even, so the centre falls on a whole pixel.
    const Rect box = placement.bounds(clip.localBounds()).grown(margin);
    BitmapData canvas(2 * toInt(std::max(-box.x, box.right()) * subscale),
                      2 * toInt(std::max(-box.y, box.bottom()) * subscale));
    const Point center = canvas.rect().center();
    canvas.draw(clip, placement.scaled(subscale).translated(center.x, center.y));
    return gpu::Texture(canvas);
}

/// Nothing for a skin that is only named like a tank.
std::optional<RenderedTank> renderTank(const std::string& skinName, double subscale) {
    const auto clip = Assets::getClip(skinName);
    if (!clip || !clip->findChild<Clip>("tank")) return std::nullopt;
    Clip& tank = clip->clip("tank");
    // Hidden so that the rock is drawn without it; the phases below draw the tank alone.
    tank.visible = false;
    RenderedTank rendered{.rock = render(*clip, {}, ROCK_MARGIN, subscale),
                          .position = tank.position()};

    for (int phase = 0; phase < TANK_PHASES; ++phase) {
        // Phase 10 is drawn at a fill of 10 / 25 = 0.4, and the last one, 24, at 0.96.
        const double fill = static_cast<double>(phase) / TANK_PHASES;
        tank.clip("tankmask").setPosition(Tank::maskPosition(tank.rotation, fill));
        // The tank's own matrix keeps its place relative to the rock's origin, so the two pictures
        // line up once both are centred.
        rendered.phases.push_back(render(tank, tank.matrix(), TANK_MARGIN, subscale));
    }
    Logger::info("building " + numberText(TANK_PHASES) + " fuel tank textures " + skinName + " " +
                 numberText(rendered.rock.width()) + "x" + numberText(rendered.rock.height()));
    return rendered;
}

}  // namespace

Container::Child GpuBodySpriteAsteroid::makeSkin(const std::string& skinName) {
    // The last skin may have had a tank, and update would go on setting the frames of a picture no
    // longer shown.
    tankPhases_.reset();
    tankPoint_ = {};
    if (!Tank::isSkin(skinName)) return GpuBodySprite::makeSkin(skinName);

    const double subscale = ConfigModel::SUBSCALE_SKINS;
    // The empty result is cached as well, so a skin without a tank is examined only once. Image
    // textures have a prefix in their keys and cannot clash with this one.
    const auto& tank = TextureCache::get(skinName, [&] { return renderTank(skinName, subscale); });
    if (!tank) return GpuBodySprite::makeSkin(skinName);

    tankPoint_ = tank->position;
    const auto skin = std::make_shared<Container>();
    skin->setScale(1 / subscale);
    skin->add<gpu::Image>(tank->rock)->centerPivot();
    tankPhases_ = skin->add<gpu::FrameClip>(tank->phases, /*fps=*/1);
    tankPhases_->centerPivot();
    return skin;
}

void GpuBodySpriteAsteroid::update(Body& body, bool updatesEnabled) {
    GpuBodySprite::update(body, updatesEnabled);
    // A full tank gives 1 * 25 = 25, one past the last frame, hence the cap at 24.
    if (tankPhases_) {
        tankPhases_->setCurrentFrame(
            std::min(TANK_PHASES - 1, toInt(Tank::fill(body) * TANK_PHASES)));
        // Now, so that its texture need not be built in mid-flight.
        if (!tankBeam_) addBeam();
    }
    // A stop begins only in tankShip, which makes the beam first, so the beam exists here.
    if (tankStop_.ship()) tankBeam_->update();
}

void GpuBodySpriteAsteroid::addBeam() {
    const char* sheet =
        Tank::holdsFuel(skin_) ? "paprsek_purple_atlas.png" : "paprsek_blue_atlas.png";
    tankBeam_ = skinLayer_->add<GpuAtlas>(TextureCache::getTexture(sheet), BEAM_FRAME_SIZE.x,
                                          BEAM_FRAME_SIZE.y, BEAM_FPS);
    tankBeam_->addSequence("anim", BEAM_FRAMES);
    tankBeam_->playAnimation("anim");
    tankBeam_->pivot = BEAM_PIVOT;
    tankBeam_->visible = false;
}

// True only when a stop has just ended; beginning one, or asking for the present state, gives
// false.
bool GpuBodySpriteAsteroid::tankShip(BodySpriteBase& ship, bool active) {
    const bool tankingInProgress = tankStop_.ship() != nullptr;
    if (active == tankingInProgress) return false;

    if (!tankBeam_) addBeam();
    active ? tankStop_.begin(ship, *tankBeam_, tankPoint_) : tankStop_.end(*tankBeam_);
    ship.disableSpeedMeter(active);
    return !active;
}

// Goes through tankShip so that the ship gets its speed meter back.
void GpuBodySpriteAsteroid::releaseShip() {
    if (BodySpriteBase* ship = tankStop_.ship()) tankShip(*ship, false);
}

}  // namespace voidhop
