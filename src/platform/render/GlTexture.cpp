#include "platform/render/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <set>

#include "platform/app/Clock.h"
#include "platform/core/Numbers.h"

namespace voidhop {
namespace {

constexpr int CELL_PIXELS = 4;
constexpr double MAX_IDLE_MS = 2000;

std::set<GlTexture*>& allTextures() {
    // Never destroyed, since textures in static caches leave it at exit.
    static auto* const textures = new std::set<GlTexture*>;
    return *textures;
}

int cellsFor(int pixels) {
    return (pixels + CELL_PIXELS - 1) / CELL_PIXELS;
}

/// The bitmap itself, or a coarser one where it is too large for a texture.
BitmapData fitted(const BitmapData& bitmap) {
    const int width = std::min(bitmap.width(), BitmapData::MAX_SIDE);
    const int height = std::min(bitmap.height(), BitmapData::MAX_SIDE);
    if (width == bitmap.width() && height == bitmap.height()) return bitmap;
    BitmapData coarser(width, height);
    coarser.draw(bitmap,
                 Matrix().scaled(width / bitmap.rect().width, height / bitmap.rect().height));
    return coarser;
}

/// The next level of a mipmap chain: each pixel the mean of a square of four, channel by channel.
/// The colours are premultiplied, so a plain mean is right for them too.
BitmapData::Pixels halved(const BitmapData::Pixels& pixels, int width, int height) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    BitmapData::Pixels half(static_cast<std::size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint32_t* const top = &pixels[std::min(2 * y, height - 1) * width];
        const std::uint32_t* const bottom = &pixels[std::min(2 * y + 1, height - 1) * width];
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [shift](std::uint32_t pixel) { return pixel >> shift & 0xFF; };
                const std::uint32_t sum = channel(top[left]) + channel(top[right]) +
                                          channel(bottom[left]) + channel(bottom[right]);
                mean |= (sum + 2) / 4 << shift;
            }
            half[static_cast<std::size_t>(y) * halfWidth + x] = mean;
        }
    }
    return half;
}

}  // namespace

GlTexture::GlTexture(const BitmapData& source, Owner owner)
    : width(source.width()), height(source.height()), owner_(owner), lastUsedMs_(Clock::now()) {
    if (!source.rect().empty()) source_ = source;
    allTextures().insert(this);
}

GlTexture::~GlTexture() {
    release();
    allTextures().erase(this);
}

bool GlTexture::upload() {
    lastUsedMs_ = Clock::now();
    if (!source_) return id_ != 0;

    const BitmapData bitmap = fitted(*source_);
    auto pixels = bitmap.pixels(false);
    if (bitmap.rect() == source_->rect()) survey(*pixels);
    source_.reset();
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The bytes are really blue, green, red, alpha; the shader puts that right.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels->data());
    if (mipmaps) uploadMipmaps(std::move(pixels), bitmap.width(), bitmap.height());
    return true;
}

void GlTexture::uploadMipmaps(std::shared_ptr<const BitmapData::Pixels> pixels, int width,
                              int height) {
    // Made here rather than by GL: a software renderer would compile shaders for it first, and
    // that alone held the first picture of the game back by a tenth of a second.
    for (int index = 1; width > 1 || height > 1; ++index) {
        // Each level lets go of the one above it at once, for a lower peak of memory.
        pixels = std::make_shared<const BitmapData::Pixels>(halved(*pixels, width, height));
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels->data());
    }
    hasMipmaps_ = true;
}

void GlTexture::survey(const BitmapData::Pixels& pixels) {
    opaque_ = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    if (opaque_ || owner_ != Owner::Scene) return;
    inked_.assign(cellsFor(width) * cellsFor(height), false);
    const std::uint32_t* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        char* const cells = &inked_[y / CELL_PIXELS * cellsFor(width)];
        for (int x = 0; x < width; ++x) cells[x / CELL_PIXELS] |= *pixel++ != 0;
    }
}

bool GlTexture::isBlank(Point from, Point to) const {
    if (inked_.empty() || repeat || from.x > to.x || from.y > to.y) return false;
    // One cell more on every side, since filtering reaches into the neighbours.
    const auto cell = [](double coordinate, int pixels, int reach) {
        return std::clamp(toInt(coordinate * pixels / CELL_PIXELS + reach), 0,
                          cellsFor(pixels) - 1);
    };
    for (int row = cell(from.y, height, -1); row <= cell(to.y, height, 1); ++row) {
        for (int column = cell(from.x, width, -1); column <= cell(to.x, width, 1); ++column) {
            if (inked_[row * cellsFor(width) + column]) return false;
        }
    }
    return true;
}

void GlTexture::bind() {
    glBindTexture(GL_TEXTURE_2D, id_);
    if (mipmaps && !hasMipmaps_) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps_ = true;
    }
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::release() {
    if (id_ != 0) glDeleteTextures(1, &id_);
    id_ = 0;
    source_.reset();
}

int GlTexture::liveCount() {
    return static_cast<int>(std::ranges::count_if(
        allTextures(), [](const GlTexture* texture) { return !texture->released(); }));
}

void GlTexture::releaseAll(Owner owner) {
    for (GlTexture* texture : allTextures()) {
        if (texture->owner_ == owner) texture->release();
    }
}

void GlTexture::endFrame() {
    for (GlTexture* texture : allTextures()) {
        if (texture->owner_ != Owner::DisplayList || texture->released()) continue;
        if (Clock::hasPassed(texture->lastUsedMs_, MAX_IDLE_MS)) texture->release();
    }
}

}  // namespace voidhop
