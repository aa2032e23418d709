/*
 * Holds premultiplied pixels that are either made at once or unpacked from a PNG file when first
 * needed. A packed bitmap knows its size from the header and gets its file from an owned buffer,
 * from a function that makes it again, or from static bytes. Reading goes through `pixels`, and
 * changing through `editPixels`, which separates the bitmap from its copies, drops its texture and
 * gives it a new revision. The drawing methods leave the blending to a `CairoPainter` made for the
 * one call.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>

#include "platform/core/ByteBuffer.h"
#include "platform/core/Numbers.h"
#include "platform/display/Png.h"
#include "platform/render/CairoPainter.h"
#include "platform/render/GlTexture.h"

namespace voidhop {
namespace {

// Counts from 1, which leaves 0 for a `Bitmap` that shows nothing.
std::size_t nextRevision() {
    static std::size_t revision = 0;
    return ++revision;
}

// Position and size are cut separately, so x 1.9 with width 2.9 becomes x 1 with width 2, ending
// at 3 and not at 4.
Rect wholePixels(const Rect& rect) {
    const auto cut = [](double value) { return static_cast<double>(toInt(value)); };
    return {cut(rect.x), cut(rect.y), cut(rect.width), cut(rect.height)};
}

}  // namespace

// The clamped sides keep the product within an int: 16384 × 16384 is 2^28. `pixels_` reads both
// sides, so they must stay declared before it.
BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(std::clamp(width, 0, 4 * MAX_SIDE)),
      height_(std::clamp(height, 0, 4 * MAX_SIDE)),
      pixels_(std::make_shared<Pixels>(width_ * height_, premultiplied(fill))),
      revision_(nextRevision()) {}

std::shared_ptr<BitmapData> BitmapData::decode(Bytes file, std::string* refusal) {
    // A file from outside may be mostly what no one reads, and is kept until it is unpacked.
    const size_t received = file.size();
    png::leaveOutUnread(file);
    if (file.size() < received / 2) file.shrink_to_fit();
    const auto owner = std::make_shared<const Bytes>(std::move(file));
    const auto bitmap = decodeChecked(*owner, png::Check::WHOLE, refusal);
    // `file_` only views the bytes, so the bitmap, and each copy of it, must share their owner.
    if (bitmap) bitmap->fileOwner_ = owner;
    return bitmap;
}

std::shared_ptr<BitmapData> BitmapData::decode(Bytes file, std::function<Bytes()> again,
                                               std::string* refusal) {
    if (!again) return decode(std::move(file), refusal);
    const auto bitmap = decodeChecked(file, png::Check::HEADER, refusal);
    if (bitmap) {
        // The view would dangle once the parameter `file` is gone; from here on `makeFile_`
        // supplies the bytes.
        bitmap->file_ = {};
        bitmap->makeFile_ = std::move(again);
    }
    return bitmap;
}

std::shared_ptr<BitmapData> BitmapData::decodeStatic(ByteView file) {
    return decodeChecked(file, png::Check::HEADER, nullptr);
}

std::shared_ptr<BitmapData> BitmapData::decodeChecked(ByteView file, png::Check check,
                                                      std::string* refusal) {
    const png::Inspection inspection = png::inspect(file, check);
    if (!inspection.size) {
        if (refusal) *refusal = inspection.refusal;
        return nullptr;
    }
    // Built here and then copied, because make_shared can't reach the private default constructor.
    // `pixels_` stays null, which marks the bitmap as packed.
    BitmapData bitmap;
    bitmap.width_ = inspection.size->width;
    bitmap.height_ = inspection.size->height;
    bitmap.file_ = file;
    bitmap.revision_ = nextRevision();
    return std::make_shared<BitmapData>(bitmap);
}

std::shared_ptr<const BitmapData::Pixels> BitmapData::pixels(bool keep) const {
    if (pixels_) return pixels_;
    Bytes madeAgain;
    if (makeFile_) {
        try {
            madeAgain = makeFile_();
        } catch (const std::runtime_error&) {
            // Unpacks to transparent pixels, as any file that fails after all.
        }
    }
    // Points into `madeAgain`, which must therefore outlive the unpacking.
    const ByteView file = makeFile_ ? ByteView(madeAgain) : file_;
    const auto unpacked = std::make_shared<Pixels>(png::unpack(file, {width_, height_}));
    // A file built into the program leaves memory once it is unpacked; the system reads it from
    // the program's file again should it be unpacked once more.
    if (!makeFile_ && !fileOwner_) ByteBuffer::ofStatic(file_, ByteOrder::BIG).release();
    if (keep) pixels_ = unpacked;
    return unpacked;
}

std::uint32_t* BitmapData::editPixels() {
    texture_.reset();
    // Unpacks a bitmap that is still packed and keeps the result, so `pixels_` is set below and
    // later edits are not lost to another unpacking.
    pixels();
    // Someone else, a copy of the bitmap or a reader, still holds these pixels, so the change goes
    // to a private copy.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<Pixels>(*pixels_);
    revision_ = nextRevision();
    return pixels_->data();
}

// Made on first use and kept until the pixels change or the texture reports itself released.
const std::shared_ptr<GlTexture>& BitmapData::texture() const {
    if (!texture_ || texture_->released()) {
        texture_.reset(new GlTexture(*this, GlTexture::Owner::DisplayList));
    }
    return texture_;
}

std::uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Even a single pixel makes a packed bitmap unpack whole and stay unpacked.
    return unpremultiplied((*pixels())[y * width_ + x]);
}

void BitmapData::fillRect(const Rect& area, std::uint32_t color) {
    const Rect filled = wholePixels(area).intersected(rect());
    std::uint32_t* const target = editPixels();
    for (int y = toInt(filled.y); y < filled.bottom(); ++y) {
        std::fill_n(target + y * width_ + toInt(filled.x), toInt(filled.width),
                    premultiplied(color));
    }
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point to) {
    const Rect from = wholePixels(area);
    // How far each pixel moves; the target is cut to whole pixels as well, so that rows and
    // columns line up.
    const Point shift = wholePixels({to.x, to.y}).topLeft() - from.topLeft();
    const Rect readable = from.intersected(source.rect());
    // Clipped twice, first to the source and then, once moved, to this bitmap. Copying {6, 0, 4,
    // 4} from a source 8 wide to x 1 shifts by -5: columns 6 and 7 are readable and land on 1 and
    // 2.
    const Rect written =
        Rect{readable.x + shift.x, readable.y + shift.y, readable.width, readable.height}
            .intersected(rect());

    // Held first, so that a copy within one bitmap reads the pixels as they were.
    const auto sourcePixels = source.pixels();
    std::uint32_t* const target = editPixels();
    for (int y = toInt(written.y); y < written.bottom(); ++y) {
        // Goes back from the target to the source by taking off the shift, so clipping at the left
        // or top also skips the pixels that fell away.
        const int read = toInt(y - shift.y) * source.width_ + toInt(written.x - shift.x);
        std::copy_n(sourcePixels->data() + read, toInt(written.width),
                    target + y * width_ + toInt(written.x));
    }
}

void BitmapData::scroll(int dx, int dy) {
    // Scrolling by 3 to the right writes from column 3 on and leaves columns 0 to 2 alone.
    copyPixels(*this, rect(), {static_cast<double>(dx), static_cast<double>(dy)});
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, double alpha) {
    CairoPainter(*this).drawBitmap(source, source.rect(), source.rect(), true, {matrix, alpha});
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, double alpha) {
    CairoPainter(*this).paintContent(source, {matrix, alpha});
}

bool BitmapData::savePng(const std::filesystem::path& file) const {
    return png::save(*this, file);
}

}  // namespace voidhop
