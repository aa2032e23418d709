/*
 * Ties the bodies of a level to their sprites and the sprites to the camera. createBodySprite()
 * enters each sprite in a map keyed by its body, and updates, lookups, docking and zooming go
 * through that map. The camera's two signals drive the layers, the home indicator and the size of
 * the speed labels, so a caller changes the camera and the picture follows.
 */
#include "game/view/subcomponents/scene/PlayScene.h"

#include <algorithm>

#include "game/model/bodies/BodyShip.h"
#include "game/resources/Assets.h"
#include "game/resources/Dict.h"
#include "game/utils/GeometryUtils.h"

namespace voidhop {
namespace {

// How near the home indicator comes to the screen's left edge, and to the other three.
constexpr double INDICATOR_LEFT_INSET = 30;
constexpr double INDICATOR_INSET = 60;

}  // namespace

PlayScene::PlayScene() {
    mouseEnabled = false;
    // Both handlers are virtual, so a derived scene's override is the one that runs.
    cameraListeners_ += camera.moved.add(this, &PlayScene::followCamera);
    cameraListeners_ += camera.zoomed.add(this, &PlayScene::followZoom);
}

void PlayScene::updateLang() {
    // The windows exist only after init(), so this must come later.
    windows->updateLang();
    tutorial1::lang = Dict::lang;
}

void PlayScene::clear() {
    // Emptying the map alone would leave the sprites on screen, since their layers hold them too.
    for (const auto& [body, sprite] : bodySprites_) sprite->removeFromParent();
    bodySprites_.clear();
    ship_.reset();
    home_.reset();

    camera.pendingScroll.reset();
    // The map and `home_` are empty by now, so the signals that the reset sends find no old sprite
    // to resize or point at. An edited level keeps its view.
    if (updatesEnabled_) camera.reset();
    if (windows) windows->hideResults();
    if (homeIndicator_) homeIndicator_->visible = false;
}

void PlayScene::setBorder(const Rect& border) {
    camera.border = border;
    camera.borderApply = updatesEnabled_;
}

void PlayScene::setParallaxes(double /*backgroundParallax*/, double junkParallax) {
    camera.junkParallax = junkParallax;
}

void PlayScene::startMusic(int levelId) {
    Assets::playMusic(levelId % 2 == 1 ? "music_ingame" : "music_ingame_menu");
}

BodySpriteBase& PlayScene::createBodySprite(const std::shared_ptr<Body>& body) {
    const auto sprite = makeSprite(*body);
    // This first update comes before the sprite has a parent, so a redraw in it cannot count on
    // the stage.
    sprite->update(*body);
    (body->kind == BodyKind::JUNK ? junkLayer_ : bodyLayer_)->addChild(sprite);
    bodySprites_[body] = sprite;
    if (body->kind == BodyKind::SHIP) ship_ = sprite;
    return *sprite;
}

void PlayScene::updateBodySprite(const std::shared_ptr<Body>& body) {
    if (const auto sprite = getBodySprite(body)) sprite->update(*body, updatesEnabled_);
}

std::shared_ptr<BodySpriteBase> PlayScene::getBodySprite(const std::shared_ptr<Body>& body) const {
    const auto found = bodySprites_.find(body);
    return found == bodySprites_.end() ? nullptr : found->second;
}

std::shared_ptr<Body> PlayScene::getBody(const IBodySprite& sprite) const {
    // The map runs from body to sprite, so the way back is a search. The result is also null when
    // the body itself is gone, as the key does not keep it alive.
    for (const auto& [body, candidate] : bodySprites_) {
        if (candidate.get() == &sprite) return body.lock();
    }
    return nullptr;
}

void PlayScene::showSpeedIndicator(IBodySprite& sprite) const {
    sprite.setSpeedVisible(true, 1 / camera.zoom());
}

const BodySpriteBase* PlayScene::dockShip(const ShipDockVO& docking) {
    const auto ship = getBodySprite(docking.ship);
    const auto dock = getBodySprite(docking.dock);
    if (!ship || !dock) return nullptr;

    if (docking.dock->kind == BodyKind::HOME) {
        Assets::playSound("snd_docking");
        // Whatever still carries the ship must let go before the planet takes hold of it.
        releaseShip();
        dock->alignToShip(*ship);
        return nullptr;
    }
    // Where two tanks overlap, the ship stays with the one that has it.
    if (docking.active && ship->parent() != bodyLayer_.get()) return nullptr;
    // The check above does not apply to ending a refuelling, so a tank can give back a ship that
    // is outside the body layer.
    return dock->tankShip(*ship, docking.active) ? ship.get() : nullptr;
}

void PlayScene::releaseShip() {
    for (const auto& [body, sprite] : bodySprites_) sprite->releaseShip();
}

void PlayScene::followCamera() {
    // The camera may move before the layers are built. Once there is a space layer, the junk layer
    // must exist too.
    if (!spaceLayer_) return;
    spaceLayer_->setPosition(camera.offset());
    spaceLayer_->setScale(camera.zoom());
    // The junk layer lies inside the scaled space layer, hence an offset in level pixels.
    junkLayer_->setPosition(camera.junkOffset());
    tutorialLayer->follow(camera);
    updateHomeIndicator();
}

void PlayScene::followZoom() {
    for (const auto& [body, sprite] : bodySprites_) {
        sprite->updateSpeedIndicatorZoom(1 / camera.zoom());
    }
}

void PlayScene::updateHomeIndicator() {
    const auto home = home_.lock();
    if (!home || !homeIndicator_) return;

    const Point screen = camera.screenSize;
    const Point at = camera.toScreen(home->position());
    homeIndicator_->visible = !(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y);
    // The heading goes to the true place, while the position is held inside the screen: on 1024 by
    // 768, a home at (2000, 400) puts the indicator at (964, 400).
    homeIndicator_->rotation = GeometryUtils::heading(screen / 2, at);
    homeIndicator_->x = std::max(INDICATOR_LEFT_INSET, std::min(screen.x - INDICATOR_INSET, at.x));
    homeIndicator_->y = std::max(INDICATOR_INSET, std::min(screen.y - INDICATOR_INSET, at.y));
}

}  // namespace voidhop
