/*
 * Cuts one item's compressed stream out of the archive's payload and inflates it, either in
 * assignData() or at the first data() call. Until then a deferred item keeps its slice in
 * deferredStream_; afterwards the result lives in data_ until takeData() or destroy() removes it.
 * For static payloads a second handle, staticStream_, stays behind so that reinflater() can
 * produce the bytes again.
 */
#include "support/cargora2/CargoraItem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/app/Clock.h"
#include "platform/core/Zlib.h"
#include "platform/display/Bitmap.h"
#include "platform/network/LoadEvents.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

std::string sizeText(std::uint64_t size) {
    // Larger sizes are shown as UINT32_MAX; the end of an item, a sum of two 32-bit numbers, can
    // exceed it.
    return StringUtils::convertBytesString(std::min<std::uint64_t>(size, UINT32_MAX));
}

}  // namespace

CargoraItem::CargoraItem(std::string url, std::uint32_t offset, std::uint32_t compressedLength,
                         bool isUncompressEnabled)
    : url_(std::move(url)),
      offset_(offset),
      compressedLength_(compressedLength),
      isUncompressEnabled_(isUncompressEnabled) {}

void CargoraItem::assignData(const ByteBuffer& payload, std::size_t maxSize) {
    // Added in 64 bits, because offset 4294967295 plus length 2 would wrap to 1 in 32 bits and
    // pass the check below.
    const std::uint64_t end = std::uint64_t{offset_} + compressedLength_;
    if (end > payload.size()) {
        throw std::runtime_error("CargoraItem: EOF ('" + url_ + "'), cannot assign data. " +
                                 sizeText(end) + " needed, but only " + sizeText(payload.size()) +
                                 " available");
    }
    const ByteBuffer stream = payload.slice(offset_, compressedLength_);
    // A piece of any other payload would keep all of it.
    if (stream.isStatic()) staticStream_ = stream;
    if (isUncompressEnabled_) {
        uncompress(stream.bytes(), maxSize);
    } else {
        deferredStream_ = stream;
    }
    isAssigned_ = true;
}

void CargoraItem::uncompress(ByteView stream, std::size_t maxSize) {
    try {
        data_ = inflateBytes(stream, maxSize);
    } catch (const std::runtime_error& error) {
        // Matters for a deferred item, which already counted as assigned before its stream proved
        // damaged.
        isAssigned_ = false;
        throw std::runtime_error(std::string("CargoraItem: Error uncompressing block data - ") +
                                 error.what() + ")");
    }
    decompressedLength_ = static_cast<std::uint32_t>(data_.size());
}

const Bytes& CargoraItem::data() {
    // If this throws, the reset below is skipped, so the stream stays and the next call tries
    // again and throws again.
    if (deferredStream_) uncompress(deferredStream_->bytes(), MAX_INFLATED_BYTES);
    deferredStream_.reset();
    return data_;
}

Bytes CargoraItem::takeData() {
    data();
    // Later data() calls return empty bytes, while decompressedLength() keeps its value.
    return std::exchange(data_, {});
}

std::function<Bytes()> CargoraItem::reinflater() const {
    if (!staticStream_ || !isAssigned_) return {};
    // Once inflated, the bytes' size is known, and no more is ever let out.
    const std::size_t size = decompressedLength_ > 0 ? decompressedLength_ : MAX_INFLATED_BYTES;
    // Captures the stream and the size rather than the item, so the function still works after the
    // item is destroyed.
    return [stream = *staticStream_, size] {
        Bytes bytes = inflateBytes(stream.bytes(), size);
        // Released through a copy, since the captured stream is const inside the lambda.
        ByteBuffer(stream).release();
        return bytes;
    };
}

void CargoraItem::assignToBitmap(const std::shared_ptr<Bitmap>& bitmap) {
    const auto image = BitmapData::decode(data());
    // Holds the bitmap weakly, so a waiting image does not keep it alive. Storing the connection
    // lets a later call replace this one and destroy() cancel it.
    decoding_ = Clock::after(0, [image, target = std::weak_ptr(bitmap)] {
        const auto bitmap = target.lock();
        if (!bitmap || !image) return;
        bitmap->bitmapData = image;
        bitmap->dispatchEvent(LoadEvent(LoadEvent::COMPLETE));
    });
}

std::string CargoraItem::toString() const {
    return "url='" + url_ + "', offset=" + std::to_string(offset_) +
           ", length=" + sizeText(compressedLength_);
}

void CargoraItem::destroy() {
    decoding_.disconnect();
    deferredStream_.reset();
    staticStream_.reset();
    data_ = Bytes();
}

}  // namespace voidhop
