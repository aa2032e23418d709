#pragma once

#include "platform/render/Painter.h"

struct _cairo;

namespace voidhop {

/// Draws the display list into a bitmap. Textures of the GPU scene cannot be drawn this way.
class CairoPainter : public Painter {
public:
    explicit CairoPainter(BitmapData& target);
    /// Draws through a context that is already set up; its transform applies on top.
    explicit CairoPainter(_cairo* context);
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;
    ~CairoPainter() override;

    /// Runs `draw` with the transform in force.
    void transformed(const Matrix& matrix, const std::function<void(_cairo*)>& draw);

    void drawQuad(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                  const PaintState& state) override;
    void drawBitmap(const BitmapData& bitmap, const Rect& source, const Rect& target,
                    bool smoothing, const PaintState& state) override;
    void drawDrawing(const Drawing& drawing, const PaintState& state) override;

    /// Lets go of the pictures unpacked while the frame was made.
    static void endFrame();

protected:
    void drawMasked(const Job& mask, const Job& content) override;

private:
    /// The pixels of a bitmap that Cairo reads, held until the next call.
    const std::uint32_t* pixelsOf(const BitmapData& bitmap);

    _cairo* context_;
    std::shared_ptr<const std::vector<std::uint32_t>> unpacked_;
};

/// Makes the colour the source of a Cairo context.
void setSource(_cairo* context, Color color);

}  // namespace voidhop
