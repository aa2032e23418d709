#pragma once

#include "game/view/subcomponents/scene/PlayScene.h"

namespace voidhop {

class GpuBorder;
class GpuHud;
class GpuPathGuide;

/// The play screen. The level and the gauges are layers in the GPU canvas, built anew for each
/// level; the view itself is the overlay above them, with the lesson and the windows.
class GpuSpaceView : public PlayScene {
public:
    ~GpuSpaceView() override;

    void init() override;
    void resize(double width, double height) override;

    /// Builds the layers in the running canvas. False when they exist already.
    bool initGpuStage();
    /// Drops the layers with all their textures, and kills the canvas.
    void clearGpuStage();
    bool hasGpuStage() const { return spaceLayer_ != nullptr; }
    /// Null without the GPU layers.
    GpuHud* hud() const { return hudLayer_.get(); }

    void setBorder(const Rect& border) override;
    void setBackground(const std::string& imageName) override;
    void levelBuidingComplete() override;
    void shipReappeared(const std::shared_ptr<Body>& wormhole) override;

    void update(double seconds) override;
    void updateHUD(const ShipHUDVO& hud) override;
    void drawGuide(const PathGuideVO& guide) override;
    void hideGuide() override;
    void pause(bool paused) override;
    void dim() override;
    /// The overlay stays up for a lesson.
    void hide() override;
    void showEndMenu(const EndGameVO& failure) override;

protected:
    std::shared_ptr<BodySpriteBase> makeSprite(const Body& body) override;

private:
    void fitStage();
    void placeWindows(double width, double height);

    Child background_, dustfieldLayer_;
    std::shared_ptr<GpuBorder> border_;
    std::shared_ptr<GpuPathGuide> pathGuideLayer_;
    std::shared_ptr<Container> particleLayer_;
    std::shared_ptr<GpuHud> hudLayer_;
};

}  // namespace voidhop
