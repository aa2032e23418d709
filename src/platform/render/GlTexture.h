#pragma once

#include <optional>
#include <vector>

#include "platform/display/BitmapData.h"

namespace voidhop {

/// A GL texture. It is uploaded when it is first drawn, so making one needs no context; once it
/// is released it draws nothing.
class GlTexture {
public:
    /// The display list makes its textures again when it needs them; the GPU scene cannot.
    enum class Owner { DisplayList, Scene };

    GlTexture(const BitmapData& source, Owner owner);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    const int width;
    const int height;
    bool mipmaps = false;
    bool repeat = false;
    bool smooth = true;

    /// False when there is nothing to draw.
    bool upload();
    /// For drawing, after an upload.
    void bind();
    bool released() const { return !source_ && id_ == 0; }

    /// Known after the upload.
    bool opaque() const { return opaque_; }
    /// Whether the area between two texture coordinates is wholly transparent.
    bool isBlank(Point from, Point to) const;

    static int liveCount();
    static void releaseAll(Owner owner);
    /// Frees the display list's textures that have not been drawn for a while.
    static void endFrame();

private:
    void survey(const BitmapData::Pixels& pixels);
    void uploadMipmaps(std::shared_ptr<const BitmapData::Pixels> pixels, int width, int height);
    void release();

    Owner owner_;
    std::optional<BitmapData> source_;
    unsigned id_ = 0;
    double lastUsedMs_;
    bool hasMipmaps_ = false;
    bool opaque_ = false;
    /// For each cell of a coarse grid, whether anything is drawn in it.
    std::vector<char> inked_;
};

}  // namespace voidhop
