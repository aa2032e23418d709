#pragma once

#include "game/view/subcomponents/scene/PlayScene.h"
#include "game/view/subcomponents/space/sprites/BodySprite.h"

namespace voidhop {

class ParticleEngine;
class SpaceBackground;
class SpaceBorder;
class SpaceFade;
class SpaceGuide;
class SupplyGauge;
class ZoomBar;

/// A level drawn on the display list, where each body is an object that the editor can pick up.
/// While the level is edited the instruments are hidden and the camera is free of the border.
///
/// Only the bodies, the windows and the zoom bar take the pointer: on empty space its target is the
/// stage.
class SpaceView : public PlayScene {
public:
    SpaceView();
    ~SpaceView() override;

    /// Needs the stage, whose size it takes. The scene stays hidden until its owner shows it.
    void init() override;
    void resize(double width, double height) override;

    void setUpdatesEnabled(bool enabled) override;
    void setBorder(const Rect& border) override;
    void setParallaxes(double backgroundParallax, double junkParallax) override;
    void setBackground(const std::string& imageName) override;

    // Bodies.

    /// Each holds nothing but sprites, in their drawing order.
    Container& bodyLayer() const { return *bodyLayer_; }
    Container& junkLayer() const { return *junkLayer_; }

    /// Null for a body that has none.
    std::shared_ptr<BodySprite> getBodySprite(const std::shared_ptr<Body>& body) const;
    void updateBodySprite(const std::shared_ptr<Body>& body) override;
    void removeBodySprite(const std::shared_ptr<Body>& body);
    /// The sprite that a finger at that stage point would hold in the game, or null.
    DisplayObject* holdableAt(Point point) const;

    // The camera, beyond what it does by itself.

    /// Brings it back within the border, even while the level is edited.
    void alignCamera() { camera.updateDrag({}, /*forceClamp=*/true); }
    /// One step toward a view of both the ship and the target.
    void zoomTo(const DisplayObject& target, double speedFactor);
    /// Where to listen for presses and drags.
    Clip& zoomBar() const;
    /// `pointerY` is in the coordinates of the zoom bar's parent clip.
    void updateZoomDragged(double pointerY);

    // Play.

    void update(double seconds) override;
    void updateHUD(const ShipHUDVO& hud) override;
    void drawGuide(const PathGuideVO& guide) override;
    void hideGuide() override;
    /// Also brings the system's pointer back in place of the scene's own.
    void pause(bool paused) override;
    /// Pauses the exhaust alone.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setParticlesEnabled(bool enabled);
    void resetParticles();
    /// Only desktop builds have a cursor.
    void updateCursor(Point position, bool overTarget = true, bool pressed = false);

protected:
    std::shared_ptr<BodySpriteBase> makeSprite(const Body& body) override;
    void followCamera() override;
    void followZoom() override;

private:
    void buildLevelLayers();
    void buildHud();
    void buildControls();
    std::unique_ptr<ParticleEngine> makeParticleEngine() const;

    std::shared_ptr<SpaceBackground> background_;
    std::shared_ptr<SpaceBorder> borderSprite_;
    std::shared_ptr<SpaceGuide> pathGuideLayer_;
    std::shared_ptr<SpaceFade> fade_;
    std::shared_ptr<Container> hudLayer_;
    std::shared_ptr<SupplyGauge> fuelIndicator_, oxygenIndicator_;
    std::shared_ptr<ZoomBar> zoomBarMC_;
    /// Null in the builds that have none.
    std::shared_ptr<Clip> appStoreBtn_, cursor_;
    Buttons buttons_{Buttons::Cursor::Hand};
    std::unique_ptr<ParticleEngine> emitter_;
    bool paused_ = false;
};

}  // namespace voidhop
