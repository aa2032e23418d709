#pragma once

#include <map>

#include "game/view/subcomponents/scene/BodySpriteBase.h"
#include "game/view/subcomponents/scene/Camera.h"
#include "game/view/subcomponents/windows/SceneWindows.h"
#include "game/view/tutorials/TutorialLayer.h"

namespace voidhop {

/// A level on screen, as its mediator sees it: a camera, a sprite for each body, the lesson and
/// the windows. How all that is drawn is up to the GPU scene and the display-list scene.
class PlayScene : public Sprite {
public:
    Camera camera;
    const std::shared_ptr<TutorialLayer> tutorialLayer = std::make_shared<TutorialLayer>();
    /// Null until `init`.
    std::shared_ptr<SceneWindows> windows;

    /// Builds what lasts from level to level, the windows among it. Needs the level assets.
    virtual void init() = 0;
    void updateLang();
    virtual void resize(double width, double height) = 0;

    // Setting a level up, in this order.

    /// False while the level is edited.
    virtual void setUpdatesEnabled(bool enabled) { updatesEnabled_ = enabled; }
    bool updatesEnabled() const { return updatesEnabled_; }
    /// Drops every sprite, and resets the camera unless the level is edited.
    virtual void clear();
    virtual void setBorder(const Rect& border);
    virtual void setParallaxes(double backgroundParallax, double junkParallax);
    /// An empty name changes nothing.
    virtual void setBackground(const std::string& imageName) = 0;
    void startMusic(int levelId);
    BodySpriteBase& createBodySprite(const std::shared_ptr<Body>& body);
    /// The body that the home indicator points to.
    void setHome(const std::shared_ptr<Body>& body) { home_ = getBodySprite(body); }
    virtual void levelBuidingComplete() {}

    // Bodies. What has no sprite is ignored.

    virtual void updateBodySprite(const std::shared_ptr<Body>& body);
    std::shared_ptr<BodySpriteBase> getBodySprite(const std::shared_ptr<Body>& body) const;
    std::shared_ptr<Body> getBody(const IBodySprite& sprite) const;
    void showSpeedIndicator(IBodySprite& sprite) const;
    void hideSpeedIndicator(IBodySprite& sprite) const { sprite.setSpeedVisible(false); }

    /// Hands the ship to a home planet's grip or an asteroid's tank. Returns the ship's sprite when
    /// that has ended a refuelling, else null.
    const BodySpriteBase* dockShip(const ShipDockVO& docking);
    /// Takes the ship back from whatever carries it.
    void releaseShip();
    virtual void shipReappeared(const std::shared_ptr<Body>& /*wormhole*/) {}

    // Play.

    /// Every frame, with the seconds of game time.
    virtual void update(double seconds) = 0;
    virtual void updateHUD(const ShipHUDVO& hud) = 0;
    virtual void drawGuide(const PathGuideVO& guide) = 0;
    virtual void hideGuide() = 0;
    virtual void pause(bool paused) { tutorialLayer->pause(paused); }

    /// Sets the level back behind a window, until `hide`.
    virtual void dim() {}
    virtual void hide() {}
    virtual void showEndMenu(const EndGameVO& failure) { windows->showEndMenu(failure); }

protected:
    PlayScene();

    virtual std::shared_ptr<BodySpriteBase> makeSprite(const Body& body) = 0;
    /// Moves the layers below, the lesson and the home indicator after the camera.
    virtual void followCamera();
    /// Keeps the speed indicators the same size on screen.
    virtual void followZoom();

    // Built by the scene; the space layer holds the other two. Null while it has none.
    std::shared_ptr<Container> spaceLayer_, junkLayer_, bodyLayer_;
    /// Drawn pointing up.
    std::shared_ptr<DisplayObject> homeIndicator_;

    std::map<std::weak_ptr<Body>, std::shared_ptr<BodySpriteBase>, std::owner_less<>> bodySprites_;
    std::weak_ptr<BodySpriteBase> ship_;

private:
    void updateHomeIndicator();

    std::weak_ptr<BodySpriteBase> home_;
    bool updatesEnabled_ = true;
    Connections cameraListeners_;
};

}  // namespace voidhop
