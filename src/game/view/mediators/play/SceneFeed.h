#pragma once

#include "game/view/subcomponents/scene/PlayScene.h"
#include "platform/inject/Injector.h"

namespace voidhop {

/// Keeps a scene in step with the world: hands it every body, gauge reading, guide and docking that
/// the model reports.
class SceneFeed {
public:
    SceneFeed(PlayScene& scene, Injector& injector) : scene_(scene), injector_(injector) {}

    void start();

    /// Whether that is the sprite of the body that the ship orbits, whose speed gauge is up.
    bool isOrbited(const BodySpriteBase& sprite) const {
        return shipOrbitalParent_.lock().get() == &sprite;
    }

private:
    void onBodyBuilt(const std::shared_ptr<Body>& body);
    void onBodyUpdated(const std::shared_ptr<Body>& body);
    void onShipUpdated(const BodyShip& ship);
    void onLevelBuilt(const LevelVO& level);
    void onTankShip(const ShipDockVO& docking);

    PlayScene& scene_;
    Injector& injector_;
    std::weak_ptr<BodySpriteBase> shipOrbitalParent_;
    Connections listeners_;
};

}  // namespace voidhop
