#pragma once

#include "platform/display/BitmapData.h"

namespace voidhop {
class Painter;
struct PaintedQuad;
struct PaintState;
}  // namespace voidhop

namespace voidhop::gpu {

/// Pixels on the GPU, or a region of them. A small value: copies share the memory, which goes with
/// the last of them or with the scene's `dispose`. An empty or outlived texture draws nothing.
class Texture {
public:
    Texture() = default;
    /// Takes the pixels as they are now.
    explicit Texture(const BitmapData& bitmap, bool mipmaps = true);

    /// A region that shares this texture's memory.
    Texture region(const Rect& area) const;

    double width() const { return region_.width; }
    double height() const { return region_.height; }

    /// Texture coordinates above 1 repeat it. Holds for all who share its memory.
    void setRepeat(bool repeat);

    /// Textures that exist now, those of the display list included.
    static int liveCount();
    /// Textures made for the GPU scene since the program started.
    static int builtCount();

    /// The quad's texture coordinates run from 0 to 1 over the region.
    void paint(Painter& painter, PaintedQuad quad, const PaintState& state) const;

    bool operator==(const Texture&) const = default;

private:
    Point storageCoordinates(Point coordinates) const;

    std::shared_ptr<GlTexture> storage_;
    Rect region_;
};

}  // namespace voidhop::gpu
