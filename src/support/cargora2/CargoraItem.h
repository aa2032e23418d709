#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ByteBuffer.h"
#include "platform/core/EventDispatcher.h"

namespace voidhop {

class Bitmap;

/// One file of an archive: where it lies there and, once they are assigned, its bytes.
class CargoraItem : public EventDispatcher {
public:
    static constexpr std::string_view CONTENT_TYPE_OCTET_STREAM = "application/octet-stream";
    static constexpr std::size_t MAX_INFLATED_BYTES = 128 << 20;

    /// With `isUncompressEnabled` false, the bytes are inflated when they are first read.
    CargoraItem(std::string url, std::uint32_t offset, std::uint32_t compressedLength,
                bool isUncompressEnabled = true);

    /// The name in the index.
    const std::string& url() const { return url_; }
    std::uint32_t offset() const { return offset_; }
    std::uint32_t compressedLength() const { return compressedLength_; }
    /// 0 until the bytes are inflated.
    std::uint32_t decompressedLength() const { return decompressedLength_; }
    bool isUncompressEnabled() const { return isUncompressEnabled_; }
    bool isAssigned() const { return isAssigned_; }

    /// Empty until assigned. Throws `std::runtime_error` if it has to inflate them and cannot.
    const Bytes& data();
    /// The same, but they leave the item, so that a reader who keeps them needs no copy.
    Bytes takeData();
    /// For an archive built into the program: inflates the bytes anew at each call and lets the
    /// program's pages of them go again, so that a reader need not keep them. Null for others.
    std::function<Bytes()> reinflater() const;
    std::string getString() { return std::string(asText(data())); }

    /// On the next tick the bitmap shows the image and gets `LoadEvent::COMPLETE`, unless the
    /// bytes are no image or another bitmap has asked in the meantime.
    void assignToBitmap(const std::shared_ptr<Bitmap>& bitmap);

    std::string toString() const;
    void destroy();

    /// For the archive: takes the item's stream from the data block. Throws `std::runtime_error`
    /// if it is not there, or is to be inflated now and is damaged or grows past `maxSize`.
    void assignData(const ByteBuffer& payload, std::size_t maxSize = MAX_INFLATED_BYTES);

    std::string contentType{CONTENT_TYPE_OCTET_STREAM};
    /// As the index gives it; never verified.
    std::string md5;

private:
    void uncompress(ByteView stream, std::size_t maxSize);

    std::string url_;
    std::uint32_t offset_;
    std::uint32_t compressedLength_;
    std::uint32_t decompressedLength_ = 0;
    bool isUncompressEnabled_;
    bool isAssigned_ = false;
    std::optional<ByteBuffer> deferredStream_;
    std::optional<ByteBuffer> staticStream_;
    Bytes data_;
    Connection decoding_;
};

}  // namespace voidhop
