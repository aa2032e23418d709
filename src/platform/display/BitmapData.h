#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/Geometry.h"

namespace voidhop {

class DisplayObject;
class GlTexture;
namespace png {
enum class Check;
}

/// A rectangle of pixels with alpha. Colours going in and out are 0xAARRGGBB.
///
/// Copies are cheap: they share the pixels until one of them is changed.
class BitmapData {
public:
    /// The longest side that every GL ES 3 device the game meets can hold as a texture.
    static constexpr int MAX_SIDE = 4096;

    /// Sides are confined to 0 .. 4 × `MAX_SIDE`.
    BitmapData(int width, int height, std::uint32_t fill = 0);

    /// Null unless the bytes are an intact PNG file, every row of which is unpacked once to see
    /// it; `refusal`, if given, then says what is wrong. The pixels are unpacked again only when
    /// they are needed, and not kept if that is just to make a texture. The file is kept without
    /// the chunks that say nothing of the pixels, so neither the check nor an unpacking inflates
    /// them.
    static std::shared_ptr<BitmapData> decode(Bytes file, std::string* refusal = nullptr);
    /// The same, for a file of the program's own that `again` can make anew: the file is not
    /// kept, but made again each time the pixels are unpacked. As the build made it, only its
    /// framing and its header are checked.
    static std::shared_ptr<BitmapData> decode(Bytes file, std::function<Bytes()> again,
                                              std::string* refusal = nullptr);
    /// The same, for bytes built into the program, which last as long as it does.
    static std::shared_ptr<BitmapData> decodeStatic(ByteView file);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    /// 0 outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
    void fillRect(const Rect& area, std::uint32_t color);
    void clear() { fillRect(rect(), 0); }
    /// Replaces pixels, alpha included. What lies outside either bitmap is left out.
    void copyPixels(const BitmapData& source, const Rect& area, Point to);
    /// The pixels that nothing moves onto keep their colour.
    void scroll(int dx, int dy);

    /// Draws over what is there, smoothed.
    void draw(const BitmapData& source, const Matrix& matrix = {}, double alpha = 1);
    /// A display-list object and its children; `matrix` takes the place of its own placement.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, double alpha = 1);

    bool savePng(const std::filesystem::path& file) const;

    // For the renderer.

    /// Row by row, with the colours multiplied by alpha.
    using Pixels = std::vector<std::uint32_t>;
    /// With `keep` false, pixels unpacked for this call go with the result.
    std::shared_ptr<const Pixels> pixels(bool keep = true) const;
    std::uint32_t* editPixels();
    /// Whether its pixels are still only in its file.
    bool isPacked() const { return !pixels_; }
    /// Equal only for bitmaps with the same pixels.
    std::size_t revision() const { return revision_; }
    /// The texture through which the display list shows it.
    const std::shared_ptr<GlTexture>& texture() const;

private:
    BitmapData() = default;

    static std::shared_ptr<BitmapData> decodeChecked(ByteView file, png::Check check,
                                                     std::string* refusal);

    /// A copy of a bitmap has no share in its texture.
    struct OwnTexture : std::shared_ptr<GlTexture> {
        OwnTexture() = default;
        OwnTexture(const OwnTexture&) : shared_ptr() {}
        OwnTexture& operator=(const OwnTexture&) { return reset(), *this; }
    };

    int width_ = 0;
    int height_ = 0;
    ByteView file_;
    std::shared_ptr<const Bytes> fileOwner_;
    std::function<Bytes()> makeFile_;
    mutable std::shared_ptr<Pixels> pixels_;
    std::size_t revision_ = 0;
    mutable OwnTexture texture_;
};

}  // namespace voidhop
