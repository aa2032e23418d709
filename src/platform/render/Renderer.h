#pragma once

#include <optional>

#include "platform/render/MultisampleTarget.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/ScreenLayout.h"

namespace voidhop {

namespace gpu {
class Scene;
}

/// Draws both display trees through OpenGL ES. Needs the window's context for all its life.
class Renderer : private Painter {
public:
    ~Renderer() override;

    /// The GPU scene, if there is one, and the display list over it.
    void drawFrame(const ScreenLayout& layout, const gpu::Scene* scene, const DisplayObject& stage);

    /// The frame just drawn, before it is shown.
    std::shared_ptr<BitmapData> readPixels() const;

    int drawCalls() const { return batch_.drawCalls(); }
    void setDrawCallMerging(bool on) { batch_.setMerging(on); }

private:
    /// Between menus and a scene, so that the pictures of the two are never held at once.
    void forgetLastScreen();
    void drawScene(const gpu::Scene& scene);
    void drawWithin(const Rect& area, const DisplayObject& root);
    void stencil(const Job& mask, unsigned operation);

    void drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                  const PaintState& state) override;
    void drawBitmap(const BitmapData& bitmap, const Rect& source, const Rect& target,
                    bool smoothing, const PaintState& state) override;
    void drawDrawing(const Drawing& drawing, const PaintState& state) override;
    void drawMesh(Mesh& mesh, const PaintState& state) override;
    void drawMasked(const Job& mask, const Job& content) override;
    void drawCached(const DisplayObject& object, const PaintState& state) override;

    QuadBatch batch_;
    std::optional<MultisampleTarget> multisample_;
    ScreenLayout layout_;
    bool showedScene_ = false;
    int maskDepth_ = 0;
    bool stencilCleared_ = false;
};

}  // namespace voidhop
