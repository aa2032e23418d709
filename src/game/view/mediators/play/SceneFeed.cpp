/*
 * Passes what the model reports on to the scene: bodies become sprites, and other signals move the
 * camera, the gauges, the guide and the docked ship. Data also flows back once, when a refuelled
 * ship's place on the screen is sent to the model as an edit. The one state kept is a weak
 * reference to the sprite that the ship orbits, which `SceneGestures` consults before it hides a
 * gauge.
 */
#include "game/view/mediators/play/SceneFeed.h"

#include "game/model/bodies/BodyShip.h"
#include "game/signals/EditorCommandSignals.h"
#include "game/signals/GameEventSignals.h"
#include "platform/core/Json.h"

namespace voidhop {

void SceneFeed::start() {
    listeners_ += injector_.get<BodyBuiltSig>().add(this, &SceneFeed::onBodyBuilt);
    listeners_ += injector_.get<LevelBuildingCompleteSig>().add(this, &SceneFeed::onLevelBuilt);
    listeners_ += injector_.get<BodyUpdatedSig>().add(this, &SceneFeed::onBodyUpdated);
    listeners_ += injector_.get<UpdateShipHUDSig>().add(&scene_, &PlayScene::updateHUD);
    listeners_ += injector_.get<DrawPathGuideSig>().add([this](const PathGuideVO& guide) {
        // A guide that is reported while the level is being edited is dropped.
        if (scene_.updatesEnabled()) scene_.drawGuide(guide);
    });
    listeners_ += injector_.get<ForcedScrollSig>().add(&scene_.camera, &Camera::setScrollTarget);
    listeners_ += injector_.get<ShipReappearedSig>().add(&scene_, &PlayScene::shipReappeared);
    listeners_ += injector_.get<DockShipSig>().add(
        [this](const ShipDockVO& docking) { scene_.dockShip(docking); });
    listeners_ += injector_.get<TankShipSig>().add(this, &SceneFeed::onTankShip);
}

void SceneFeed::onBodyBuilt(const std::shared_ptr<Body>& body) {
    BodySpriteBase& sprite = scene_.createBodySprite(body);
    injector_.get<LevelDraggedSig>().dispatch(scene_.camera.getLevelDragVO());
    // The scene is updated by frames only during play, so a body in the editor is drawn here at
    // once.
    if (!scene_.updatesEnabled()) sprite.redrawSprite(*body, false);
    if (body->kind == BodyKind::HOME) scene_.setHome(body);
}

void SceneFeed::onLevelBuilt(const LevelVO& level) {
    // An edited level keeps the designer's view instead of jumping to its start camera.
    if (!level.updatesEnabled) return;
    scene_.camera.setView({level.cameraX, level.cameraY}, level.cameraZoom);
    scene_.levelBuidingComplete();
}

void SceneFeed::onBodyUpdated(const std::shared_ptr<Body>& body) {
    scene_.updateBodySprite(body);
    if (body->kind == BodyKind::HOME) scene_.setHome(body);
    if (body->kind == BodyKind::SHIP) onShipUpdated(static_cast<const BodyShip&>(*body));
}

void SceneFeed::onShipUpdated(const BodyShip& ship) {
    const auto parent = ship.getOrbitalParent();
    // The sprite may have been destroyed since, for example by a restart; the weak reference is
    // then empty and counts as no orbit shown.
    const auto shown = shipOrbitalParent_.lock();
    // The gauge changes only when an orbit begins or ends. From no parent to a parent it is shown
    // and remembered, back to none it is hidden, and updates within the same orbit do nothing.
    if (shown && !parent) {
        scene_.hideSpeedIndicator(*shown);
        shipOrbitalParent_.reset();
    } else if (const auto sprite = scene_.getBodySprite(parent); sprite && !shown) {
        scene_.showSpeedIndicator(*sprite);
        shipOrbitalParent_ = sprite;
    }
    if (ship.fuel <= 0) scene_.hideGuide();
}

void SceneFeed::onTankShip(const ShipDockVO& docking) {
    const BodySpriteBase* sprite = scene_.dockShip(docking);
    // Without a sprite there is no place to report, and the model keeps its own.
    if (!sprite) return;
    // The model left the ship where the refuelling began; the asteroid has carried it on since.
    const Json place{{"x", sprite->x}, {"y", sprite->y}, {"angle", sprite->rotation}};
    injector_.get<EditBodySig>().dispatch({docking.ship, std::make_shared<const Json>(place)});
}

}  // namespace voidhop
