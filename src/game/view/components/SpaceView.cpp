/*
 * Shows a level as stacked layers: backdrop, space with its junk and bodies, fade, tutorial,
 * gauges and controls, and last the cursor. init adds them in that order, which is the drawing
 * order, and has to run before play or editing; until then resize, followCamera and followZoom
 * skip the parts built here. Zoom and offset are kept in the camera, and the two follow methods
 * bring backdrop, border, fade and zoom bar into line with it. setUpdatesEnabled switches between
 * play and editing, which decides what is seen and what takes the pointer.
 */
#include "game/view/components/SpaceView.h"

#include <algorithm>

#include "game/Settings.h"
#include "game/model/ConfigModel.h"
#include "game/model/bodies/Body.h"
#include "game/utils/GeometryUtils.h"
#include "game/view/subcomponents/gpu/GpuCanvas.h"
#include "game/view/subcomponents/scene/SceneImages.h"
#include "game/view/subcomponents/space/ParticleEngine.h"
#include "game/view/subcomponents/space/SpaceBackdrop.h"
#include "game/view/subcomponents/space/SpaceGuide.h"
#include "game/view/subcomponents/space/SpaceHud.h"
#include "game/view/subcomponents/space/sprites/BodySpriteShip.h"
#include "platform/app/Device.h"
#include "platform/display/Stage.h"

namespace voidhop {
namespace {

constexpr double OXYGEN_GAUGE_X = 190;
/// From the top right corner.
constexpr Point PAUSE_MENU_OFFSET{-5, 15};
constexpr double ZOOM_BAR_INSET = 40;
constexpr double APP_STORE_BUTTON_INSET = 10;

// Auto-framing. The margin around ship and target grows with the zoom.
constexpr double FRAMING_MARGIN = 30;
constexpr double FRAMING_MARGIN_PER_ZOOM = 60;
/// The strip at the top of the screen that is left to the gauges.
constexpr double HUD_HEIGHT = 60;
constexpr double FRAMING_ZOOM_PER_SECOND = 0.5;
constexpr double FRAMING_PIXELS_PER_SECOND = 150;

// `most` must not be negative, or the two bounds given to std::clamp would cross.
double limited(double change, double most) {
    return std::clamp(change, -most, most);
}

}  // namespace

// Defined here, where the types that the header only declares are complete; the unique_ptr to the
// particle engine needs that to destroy it.
SpaceView::SpaceView() = default;
SpaceView::~SpaceView() = default;

// Building.

void SpaceView::init() {
    buildLevelLayers();
    addChild(tutorialLayer);
    buildHud();
    buildControls();
    emitter_ = makeParticleEngine();

    // Both calls need the parts built above: resize places the windows and the zoom bar, and
    // followZoom gives bar and border the present zoom without waiting for it to change.
    resize(stage()->stageWidth(), stage()->stageHeight());
    followZoom();
    handCursor = true;
    visible = false;
}

void SpaceView::buildLevelLayers() {
    background_ = add<SpaceBackground>();
    // Even when it is transparent the backdrop has to exist, as resize, followCamera and
    // followZoom take a null one to mean that init has not run.
    background_->alpha = GpuCanvas::ENABLED ? 0 : 1;

    spaceLayer_ = add<Container>();
    borderSprite_ = spaceLayer_->add<SpaceBorder>();
    borderSprite_->visible = ConfigModel::PLATFORM != "android";
    pathGuideLayer_ = spaceLayer_->add<SpaceGuide>();
    junkLayer_ = spaceLayer_->add<Container>();
    junkLayer_->ignorePointer();
    bodyLayer_ = spaceLayer_->add<Container>();
    spaceLayer_->mouseEnabled = false;

    fade_ = add<SpaceFade>();
}

void SpaceView::buildHud() {
    hudLayer_ = add<Container>();
    hudLayer_->mouseEnabled = false;
    if (ConfigModel::PLATFORM != "android") {
        const auto pointer = hudLayer_->add<Clip>("target_direction");
        pointer->ignorePointer();
        pointer->visible = false;
        homeIndicator_ = pointer;
    }
    fuelIndicator_ = hudLayer_->add<SupplyGauge>("fuel_indicator", SupplyWarning::MIN_FUEL_BLINK);
    oxygenIndicator_ =
        hudLayer_->add<SupplyGauge>("oxygen_indicator", SupplyWarning::MIN_OXYGEN_BLINK);
    oxygenIndicator_->x = OXYGEN_GAUGE_X;
    windows = hudLayer_->add<SceneWindows>();
}

void SpaceView::buildControls() {
    zoomBarMC_ = add<ZoomBar>();
    zoomBarMC_->visible = !Device::current().supportsGestures;
    if (Settings::DO_SHOW_APP_STORE_BUTTON) {
        appStoreBtn_ = add<Clip>("app_store_btn");
        buttons_.setUp(*appStoreBtn_);
    }
    if (!ConfigModel::isTabletBuild()) {
        cursor_ = add<Clip>("cursor_target_acquire");
        cursor_->ignorePointer();
    }
}

// Tablet builds get the base engine whatever GpuCanvas says. The last choice is handed the space
// layer, so buildLevelLayers must have run.
std::unique_ptr<ParticleEngine> SpaceView::makeParticleEngine() const {
    if (ConfigModel::isTabletBuild()) return std::make_unique<ParticleEngine>();
    if (GpuCanvas::ENABLED) return std::make_unique<ParticleEngineGpu>();
    return std::make_unique<ParticleEngineSparkel>(*spaceLayer_);
}

void SpaceView::resize(double width, double height) {
    // A call before init can be dropped, as init reads the size from the stage itself.
    if (!background_) return;
    const Point size{width, height};
    background_->resize(size);

    windows->pauseMenu.setPosition(Point{width, 0} + PAUSE_MENU_OFFSET);
    windows->center(size);
    windows->pauseMenu.updateFullscreenCheckbox();
    zoomBarMC_->setPosition(size - Point{ZOOM_BAR_INSET, zoomBarMC_->height()});
    if (appStoreBtn_) {
        appStoreBtn_->x = width - appStoreBtn_->width() - APP_STORE_BUTTON_INSET;
        appStoreBtn_->y = height - appStoreBtn_->height() - APP_STORE_BUTTON_INSET;
        // Lifts the bar by the button's height and an inset above and below it: a button 40 high
        // moves it up by 60. As this subtracts from y, the bar must be placed afresh above, or
        // each resize would lift it further.
        zoomBarMC_->y -= appStoreBtn_->height() + 2 * APP_STORE_BUTTON_INSET;
    }

    camera.screenSize = size;
    camera.updateDrag();
}

// Setting a level up.

void SpaceView::setUpdatesEnabled(bool enabled) {
    PlayScene::setUpdatesEnabled(enabled);
    junkLayer_->mouseChildren = !enabled;
    spaceLayer_->mouseChildren = !(enabled && GpuCanvas::ENABLED);
    hudLayer_->visible = enabled;
    // The test for gestures is repeated from buildControls; without it, a return to play would
    // bring the bar up on devices that zoom by gesture.
    zoomBarMC_->visible = enabled && !Device::current().supportsGestures;
    if (cursor_) cursor_->visible = enabled;
}

void SpaceView::setBorder(const Rect& border) {
    PlayScene::setBorder(border);
    borderSprite_->setBorder(border);
}

void SpaceView::setParallaxes(double backgroundParallax, double junkParallax) {
    PlayScene::setParallaxes(backgroundParallax, junkParallax);
    // The backdrop keeps the complement: a level's value of 0.25 is stored as 0.75.
    background_->parallax = 1 - backgroundParallax;
}

void SpaceView::setBackground(const std::string& imageName) {
    // An empty name keeps the present bitmap. The resize follows either way, with the size last
    // given to the camera, so that the backdrop gets its size again after a change of bitmap.
    if (!imageName.empty()) background_->bitmapData = sceneImage(imageName);
    resize(camera.screenSize.x, camera.screenSize.y);
}

// Bodies.

std::shared_ptr<BodySpriteBase> SpaceView::makeSprite(const Body& body) {
    return BodySprite::createBodySprite(body.behaviour);
}

std::shared_ptr<BodySprite> SpaceView::getBodySprite(const std::shared_ptr<Body>& body) const {
    // A null from the base class comes through the cast as null.
    return std::static_pointer_cast<BodySprite>(PlayScene::getBodySprite(body));
}

void SpaceView::updateBodySprite(const std::shared_ptr<Body>& body) {
    const auto ship = std::static_pointer_cast<BodySpriteShip>(ship_.lock());
    // Only the ship's own update drives the exhaust. It runs before the base class's update, and
    // so works from the sprite as that call finds it.
    if (ship && body->kind == BodyKind::SHIP) ship->updateEmitter(*emitter_);
    PlayScene::updateBodySprite(body);
}

void SpaceView::removeBodySprite(const std::shared_ptr<Body>& body) {
    // A body without a sprite yields an empty node and is passed over. The extracted node holds
    // the sprite until it has left its parent.
    if (const auto entry = bodySprites_.extract(body)) entry.mapped()->removeFromParent();
}

DisplayObject* SpaceView::holdableAt(Point point) const {
    return bodyLayer_->hitTest(camera.toLevel(point), /*forTouch=*/true);
}

// The camera.

void SpaceView::followCamera() {
    PlayScene::followCamera();
    if (!background_) return;
    // While the level is edited the backdrop rests at the origin instead of following the camera.
    updatesEnabled() ? background_->follow(camera) : background_->setPosition({});
    fade_->follow(camera);
}

void SpaceView::followZoom() {
    if (!background_) return;
    zoomBarMC_->showZoom(camera.zoom());
    borderSprite_->setZoom(camera.zoom());
    if (ConfigModel::isTabletBuild()) PlayScene::followZoom();
}

void SpaceView::zoomTo(const DisplayObject& target, double speedFactor) {
    const auto ship = ship_.lock();
    if (!ship) return;
    // By way of the screen, as an asteroid may be carrying the ship.
    const Point from = camera.toLevel(ship->localToGlobal({}));
    const Point to = target.position();
    const Point screen = camera.screenSize;
    // `speedFactor` counts frames: a factor of 1 gives the time of one frame at the target rate.
    const double seconds = speedFactor / Settings::FRIM_TARGET_FPS;

    // At zoom 1 the margins add 2 * (30 + 60) = 180 to each side. A ship and target 420 apart
    // across and 20 down then span 600 by 200, and on a screen of 900 by 660 the wider side sets
    // the fit, 900 / 600 = 1.5. Where the height is the larger, or equal, the strip of the gauges
    // is taken off the screen first.
    const double margins = 2 * (FRAMING_MARGIN + FRAMING_MARGIN_PER_ZOOM * camera.zoom());
    const Point extent{std::abs(to.x - from.x) + margins, std::abs(to.y - from.y) + margins};
    const double fit =
        extent.x > extent.y ? screen.x / extent.x : (screen.y - HUD_HEIGHT) / extent.y;
    camera.updateZoom(camera.zoom() +
                      limited(fit - camera.zoom(), FRAMING_ZOOM_PER_SECOND * seconds));

    // The middle of the area below the gauges: for a screen of 900 by 660 this is (450, 360),
    // halfway between 60 and 660. The zoom has to be updated before the next step, which scales
    // the midpoint of ship and target by it to find the offset that puts it here.
    const Point center = (screen + Point{0, HUD_HEIGHT}) / 2;
    const Point way =
        camera.truncateLayerOffset(center - (from + to) / 2 * camera.zoom()) - camera.offset();
    const double reach = FRAMING_PIXELS_PER_SECOND * seconds;
    // Each axis is limited by itself: a step of 0.04 seconds moves at most 6 pixels across and 6
    // down.
    camera.updateDrag({limited(way.x, reach), limited(way.y, reach)});
}

Clip& SpaceView::zoomBar() const {
    return zoomBarMC_->bar();
}

void SpaceView::updateZoomDragged(double pointerY) {
    camera.updateZoom(zoomBarMC_->zoomAt(pointerY));
}

// Play.

void SpaceView::update(double seconds) {
    fuelIndicator_->update(seconds);
    oxygenIndicator_->update(seconds);

    // A ship that is carried, or inside a wormhole, gets no update that would end its exhaust.
    const auto ship = ship_.lock();
    if (ship && (!ship->visible || ship->parent() != bodyLayer_.get())) {
        emitter_->setEmitterRunning(false);
    }
}

void SpaceView::updateHUD(const ShipHUDVO& hud) {
    // The gauge takes a share of one, while its text is rounded down: 42.9 percent gives 0.429 and
    // "42".
    fuelIndicator_->show(hud.fuelPercent, hud.fuelPercent / 100,
                         numberText(std::floor(hud.fuelPercent)));
    oxygenIndicator_->show(hud.oxygenTimeLeft, hud.oxygenTimeLeft / hud.oxygenTimeTotal,
                           GeometryUtils::formatTime(hud.oxygenTimeLeft));
}

void SpaceView::drawGuide(const PathGuideVO& guide) {
    pathGuideLayer_->visible = true;
    pathGuideLayer_->draw(guide);
}

void SpaceView::hideGuide() {
    pathGuideLayer_->visible = false;
}

void SpaceView::pause(bool paused) {
    PlayScene::pause(paused);
    setPaused(paused);
    // A build without a cursor of its own never hides the system's pointer here, so there is
    // nothing to bring back.
    if (!cursor_) return;
    cursor_->visible = !paused;
    stage()->showsPointer = paused;
}

void SpaceView::setPaused(bool paused) {
    paused_ = paused;
    setParticlesEnabled(!paused);
}

void SpaceView::setParticlesEnabled(bool enabled) {
    emitter_->setEmitterEnabled(enabled);
}

void SpaceView::resetParticles() {
    emitter_->reset();
}

void SpaceView::updateCursor(Point position, bool overTarget, bool pressed) {
    if (!cursor_) return;
    cursor_->setPosition(position);
    // The frames run from 1 to 4: a press off target shows 1 + 0 + 1 = 2, a press on target 1 + 2
    // + 1 = 4.
    cursor_->gotoAndStop(1 + (overTarget ? 2 : 0) + (pressed ? 1 : 0));
}

}  // namespace voidhop
