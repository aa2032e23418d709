/*
 * Builds the level's layers in the GPU canvas, keeps them fitted to the stage and passes the
 * game's calls on to them. initGpuStage comes before any border, background or body; clearGpuStage
 * undoes it, and hasGpuStage, which tests spaceLayer_, tells the two states apart. Without layers,
 * resizing, the timed updates and the guide calls do nothing. The lesson and the windows are
 * children of the view itself, so its visibility is switched separately from that of the layers.
 */
#include "game/view/components/GpuSpaceView.h"

#include "game/model/ConfigModel.h"
#include "game/model/bodies/Body.h"
#include "game/view/subcomponents/gpu/GpuBorder.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "game/view/subcomponents/gpu/GpuHud.h"
#include "game/view/subcomponents/gpu/GpuPathGuide.h"
#include "game/view/subcomponents/gpu/GpuSubdividedImage.h"
#include "game/view/subcomponents/gpu/TextureCache.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteDustfield.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteHoles.h"
#include "game/view/subcomponents/gpu/sprites/GpuBodySpriteShip.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

constexpr int BACKGROUND_TILE_SIZE = 32;

/// How the windows are laid out on one kind of screen.
struct WindowLayout {
    /// From the top right corner.
    Point pauseMenuOffset{-5, 30};
    double pauseMenuScale = 1;
    double countdownScale = 1;
    double resultScale = 1;
};

// The large interface has one layout for a stage exactly 960 wide and another for all other
// widths, which keeps the default offset and countdown scale. On the 960 stage the pause menu
// lands at x 940, y 70, at scale 1.5.
WindowLayout windowLayout(double stageWidth) {
    if (!ConfigModel::LARGE_GUI) return {};
    if (stageWidth != 960) return {.pauseMenuScale = 0.75, .resultScale = 0.6};
    return {.pauseMenuOffset = {-20, 70},
            .pauseMenuScale = 1.5,
            .countdownScale = 2,
            .resultScale = 1.2};
}

std::shared_ptr<DisplayObject> makeBackground(const std::string& imageName) {
    if (!ConfigModel::BACKGROUND) {
        return std::make_shared<gpu::Quad>(Stage::MAX_WIDTH, Stage::HEIGHT, 0x000000);
    }
    const gpu::Texture texture = TextureCache::getTexture(imageName, /*mipmaps=*/false);
    const auto image = std::make_shared<GpuSubdividedImage>(texture, BACKGROUND_TILE_SIZE);
    // Enlarges a picture narrower than the stage but never shrinks a wider one: half of
    // STAGE_WIDTH gives a scale of 2. The test for zero guards the division.
    if (texture.width() > 0 && texture.width() < ConfigModel::STAGE_WIDTH) {
        image->setScale(ConfigModel::STAGE_WIDTH / texture.width());
    }
    return image;
}

}  // namespace

GpuSpaceView::~GpuSpaceView() {
    if (hasGpuStage()) clearGpuStage();
    GpuCanvas::shutDown();
}

void GpuSpaceView::init() {
    addChild(tutorialLayer);
    windows = add<SceneWindows>();
    // The head-up layer has these two.
    windows->pauseMenu.btnPause().visible = windows->pauseMenu.btnRestore().visible = false;
    visible = false;
}

// Needs a running canvas. Later children are drawn over earlier ones, so the order of the calls is
// the stacking: border, junk, bodies, and the gauges over them all.
bool GpuSpaceView::initGpuStage() {
    if (hasGpuStage()) return false;

    Container& view = *GpuCanvas::gpuCanvas->view;
    spaceLayer_ = view.add<Container>();
    border_ = spaceLayer_->add<GpuBorder>();
    junkLayer_ = spaceLayer_->add<Container>();
    bodyLayer_ = spaceLayer_->add<Container>();
    pathGuideLayer_ = bodyLayer_->add<GpuPathGuide>();
    GpuCanvas::particleLayer = particleLayer_ = bodyLayer_->add<Container>();
    hudLayer_ = view.add<GpuHud>();
    homeIndicator_ = hudLayer_->homeIndicator;

    // With spaceLayer_ set, resize now gets past its guard and can fit the new layers.
    fitStage();
    visible = false;
    return true;
}

void GpuSpaceView::clearGpuStage() {
    tutorialLayer->removeTutorial();
    visible = false;
    clear();

    // These pointers share ownership of the layers, so they are let go before the textures and the
    // canvas. From here on hasGpuStage is false.
    spaceLayer_ = junkLayer_ = bodyLayer_ = particleLayer_ = nullptr;
    background_ = dustfieldLayer_ = homeIndicator_ = nullptr;
    border_.reset();
    pathGuideLayer_.reset();
    hudLayer_.reset();
    TextureCache::clearTextureCache();
    GpuCanvas::kill();
}

void GpuSpaceView::fitStage() {
    resize(stage()->stageWidth(), stage()->stageHeight());
}

void GpuSpaceView::resize(double width, double height) {
    if (!hasGpuStage()) return;
    placeWindows(width, height);
    hudLayer_->resize(width, height);
    GpuCanvas::resize(width, height);
    // The camera must know the new size before it works out its drag again.
    camera.screenSize = {width, height};
    camera.updateDrag();
}

void GpuSpaceView::placeWindows(double width, double height) {
    const WindowLayout layout = windowLayout(width);
    windows->pauseMenu.setPosition(Point{width, 0} + layout.pauseMenuOffset);
    windows->pauseMenu.setScale(layout.pauseMenuScale);
    windows->countdown.setScale(layout.countdownScale);
    windows->center({width, height}, layout.resultScale);
}

void GpuSpaceView::setBorder(const Rect& border) {
    PlayScene::setBorder(border);
    border_->setBorder(border);
}

void GpuSpaceView::setBackground(const std::string& imageName) {
    // An empty name keeps the background that is there.
    if (imageName.empty()) return;
    if (background_) background_->removeFromParent();
    background_ = makeBackground(imageName);
    background_->touchable = false;
    // Index 0 puts it beneath spaceLayer_ and the gauges.
    GpuCanvas::gpuCanvas->view->addChildAt(background_, 0);
}

std::shared_ptr<BodySpriteBase> GpuSpaceView::makeSprite(const Body& body) {
    return GpuBodySprite::createBodySprite(body.behaviour);
}

// Runs when the bodies are in place and camera.border is set. Bodies added since initGpuStage lie
// over the guide and the particles, so these are added again to come out on top, with the ship
// last of all. The dust goes to the very bottom, replacing that of an earlier call.
void GpuSpaceView::levelBuidingComplete() {
    if (dustfieldLayer_) dustfieldLayer_->removeFromParent();
    dustfieldLayer_ = GpuBodySpriteDustfield::makeDustLayer(*bodyLayer_, camera.border);
    bodyLayer_->addChildAt(dustfieldLayer_, 0);

    bodyLayer_->addChild(pathGuideLayer_);
    bodyLayer_->addChild(particleLayer_);
    if (const auto ship = ship_.lock()) bodyLayer_->addChild(ship);
}

void GpuSpaceView::shipReappeared(const std::shared_ptr<Body>& wormhole) {
    // The cast gives null for a missing sprite or one of another kind, and then nothing bursts.
    const auto sprite = std::dynamic_pointer_cast<GpuBodySpriteWormhole>(getBodySprite(wormhole));
    if (sprite) sprite->burst();
}

void GpuSpaceView::update(double seconds) {
    if (!hasGpuStage()) return;
    hudLayer_->update(seconds);
    pathGuideLayer_->updateTimer(seconds);
}

void GpuSpaceView::updateHUD(const ShipHUDVO& hud) {
    if (hasGpuStage()) hudLayer_->updateHUD(hud);
}

void GpuSpaceView::drawGuide(const PathGuideVO& guide) {
    if (!hasGpuStage() || !ConfigModel::SHOW_PATH) return;
    // Must be read before the guide is shown: coming out of hiding forces an update.
    const bool wasHidden = !pathGuideLayer_->visible;
    pathGuideLayer_->visible = true;
    pathGuideLayer_->update(guide, camera.zoom(), /*forced=*/wasHidden);
}

void GpuSpaceView::hideGuide() {
    if (hasGpuStage()) pathGuideLayer_->visible = false;
}

void GpuSpaceView::pause(bool paused) {
    PlayScene::pause(paused);
    if (GpuCanvas::gpuCanvas) GpuCanvas::gpuCanvas->setParticlesPaused(paused);
}

void GpuSpaceView::dim() {
    if (hasGpuStage()) visible = hudLayer_->pauseFade->visible = true;
}

void GpuSpaceView::hide() {
    // Undoes dim, except that a running lesson keeps the overlay up; the fade goes in either case.
    visible = tutorialLayer->tutorial() != nullptr;
    if (hasGpuStage()) hudLayer_->pauseFade->visible = false;
}

void GpuSpaceView::showEndMenu(const EndGameVO& failure) {
    if (const auto ship = std::dynamic_pointer_cast<GpuBodySpriteShip>(ship_.lock())) {
        ship->stopSound(/*silent=*/true);
    }
    PlayScene::showEndMenu(failure);
}

}  // namespace voidhop
