/*
 * Draws a frame with GL: the scene, if it has started, and then the stage over it. Both trees go
 * through drawWithin, which limits them to an area, walks them by way of Painter and flushes, so
 * that no quad waits past a change of target or scissor. Drawings and cached objects become
 * textures, and masks are counted in the stencil buffer. Since the batch draws late, GL state that
 * waiting quads depend on may change only after a flush.
 */
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <utility>

#include "platform/core/Numbers.h"
#include "platform/display/Drawing.h"
#include "platform/gpu/Scene.h"
#include "platform/render/CairoPainter.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Mesh.h"
#include "platform/render/RasterCache.h"

namespace voidhop {

Renderer::~Renderer() {
    GlTexture::releaseAll(GlTexture::Owner::DisplayList);
    GlTexture::releaseAll(GlTexture::Owner::Scene);
}

void Renderer::drawFrame(const ScreenLayout& layout, const gpu::Scene* scene,
                         const DisplayObject& stage) {
    layout_ = layout;
    batch_.beginFrame({static_cast<double>(layout.width), static_cast<double>(layout.height)});
    glViewport(0, 0, layout.width, layout.height);
    glClearColor(0, 0, 0, 1);

    const bool showsScene = scene && scene->isStarted();
    if (std::exchange(showedScene_, showsScene) != showsScene) forgetLastScreen();
    if (showsScene) {
        drawScene(*scene);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    drawWithin(layout.area, stage);
    GlTexture::endFrame();
    CairoPainter::endFrame();
}

void Renderer::forgetLastScreen() {
    multisample_.reset();
    GlTexture::releaseAll(GlTexture::Owner::DisplayList);
}

void Renderer::drawScene(const gpu::Scene& scene) {
    if (scene.antiAliasing == 0) {
        multisample_.reset();
    } else if (!multisample_ ||
               !multisample_->matches(layout_.width, layout_.height, scene.antiAliasing)) {
        multisample_.emplace(layout_.width, layout_.height, scene.antiAliasing);
    }

    if (multisample_) multisample_->bind();
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect viewport = layout_.stageToPixels().bounds(scene.viewport).intersected(layout_.area);
    drawWithin(scene.viewport.empty() ? layout_.area : viewport, *scene.root());
    if (multisample_) multisample_->resolve();
}

void Renderer::drawWithin(const Rect& area, const DisplayObject& root) {
    const auto pixel = [](double value) { return toInt(std::round(value)); };
    glEnable(GL_SCISSOR_TEST);
    // GL counts from the bottom: with a layout 600 high, an area from 50 to 450 starts at 600 -
    // 450 = 150.
    glScissor(pixel(area.x), layout_.height - pixel(area.bottom()), pixel(area.width),
              pixel(area.height));
    stencilCleared_ = false;  // Clearing reaches only as far as the scissor of the time.
    paintChild(root, {layout_.stageToPixels()});
    batch_.flush();
    // glClear obeys the scissor, so it must not stay on into the next frame.
    glDisable(GL_SCISSOR_TEST);
}

std::shared_ptr<BitmapData> Renderer::readPixels() const {
    const auto bitmap = std::make_shared<BitmapData>(layout_.width, layout_.height);
    Bytes rgba(4 * static_cast<size_t>(layout_.width) * layout_.height);
    glReadPixels(0, 0, layout_.width, layout_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    std::uint32_t* const pixels = bitmap->editPixels();
    const std::uint8_t* read = rgba.data();
    // GL hands over the bottom row first, so the rows are filled from the last one up.
    for (int y = layout_.height - 1; y >= 0; --y) {
        for (int x = 0; x < layout_.width; ++x, read += 4) {
            pixels[y * layout_.width + x] = 0xFF000000 | read[0] << 16 | read[1] << 8 | read[2];
        }
    }
    return bitmap;
}

void Renderer::drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                        const PaintState& state) {
    batch_.add(texture, quad, state);
}

void Renderer::drawBitmap(const BitmapData& bitmap, const Rect& source, const Rect& target,
                          bool smoothing, const PaintState& state) {
    if (source.empty()) return;
    GlTexture& texture = *bitmap.texture();
    // Quads already waiting must still be drawn with the old filter.
    if (texture.smooth != smoothing) batch_.flush();
    texture.smooth = smoothing;

    // Bilinear filtering alone begins to shimmer below about half size.
    constexpr double MIPMAP_BELOW_SCALE = 0.4;
    // A bitmap 200 wide drawn 50 wide under a matrix that does not scale gives 0.25, and so gets
    // mipmaps if it is smoothed and drawn whole.
    const double pixelsPerTexel =
        std::hypot(state.matrix.a, state.matrix.b) * target.width / source.width;
    if (smoothing && source == bitmap.rect() && pixelsPerTexel < MIPMAP_BELOW_SCALE &&
        !texture.mipmaps) {
        batch_.beforeChangeOf(texture);
        texture.mipmaps = true;
    }
    Painter::drawBitmap(bitmap, source, target, smoothing, state);
}

void Renderer::drawDrawing(const Drawing& drawing, const PaintState& state) {
    const auto rasterize = [&](_cairo* context) { drawing.rasterize(context); };
    drawing.cache().draw(*this, {drawing.inkBounds(), drawing.revision(), rasterize}, state,
                         layout_.area);
}

void Renderer::drawMesh(Mesh& mesh, const PaintState& state) {
    mesh.optimize();
    Painter::drawMesh(mesh, state);
}

void Renderer::drawCached(const DisplayObject& object, const PaintState& state) {
    const std::size_t revision = fingerprint(object);
    const Rect bounds = object.localBounds();
    const Rect covered = state.matrix.bounds(bounds);
    // What fills the screen would have to be redone at every move, and gains nothing.
    const bool small =
        covered.width * covered.height < layout_.area.width * layout_.area.height / 2;
    // holdsStill is asked first, so that it sees large objects as well. An object is painted
    // directly the first time, and from its cache once the same look and shape come again.
    if (!cacheOf(object).holdsStill(revision, state.matrix) || !small) {
        return paintContent(object, state);
    }
    const auto rasterize = [&](_cairo* context) { CairoPainter(context).paintContent(object, {}); };
    cacheOf(object).draw(*this, {bounds, revision, rasterize}, state, layout_.area);
}

void Renderer::drawMasked(const Job& mask, const Job& content) {
    batch_.flush();
    // One clear for each drawWithin is enough, because each mask takes its own counts away again.
    if (!std::exchange(stencilCleared_, true)) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);

    // A pixel's stencil value counts the masks that it lies within.
    stencil(mask, GL_INCR);
    // Within a first mask the value 1 passes. A mask nested in it raises only pixels at 1 to 2, so
    // its content shows where both cover.
    glStencilFunc(GL_EQUAL, ++maskDepth_, 0xFF);
    content();
    // This first draws the waiting content, by way of setCutOut, while the test is still the
    // content's. The mask has to cover the same pixels as before, or counts would be left behind.
    stencil(mask, GL_DECR);
    glStencilFunc(GL_EQUAL, --maskDepth_, 0xFF);

    if (maskDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

void Renderer::stencil(const Job& mask, unsigned operation) {
    batch_.setCutOut(true);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels at the current depth change, so one that several quads of the mask cover is
    // counted once.
    glStencilFunc(GL_EQUAL, maskDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    mask();
    // Draws the mask's waiting quads, and so must come before the stencil operation and the
    // colours are restored.
    batch_.setCutOut(false);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace voidhop
