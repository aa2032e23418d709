#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/JsonFwd.h"
#include "support/cargora2/CargoraItem.h"
#include "support/cargora2/CargoraURLStream.h"
#include "support/cargora2/blocks/Block.h"
#include "support/ferrolis/collections/LengthDictionary.h"
#include "support/ferrolis/types/Timestamp.h"

namespace voidhop {

/// Reads one XBA archive, from memory or from a URL, and hands out its items by name.
///
/// An archive is four blocks, with little-endian 32-bit numbers:
///
///     XHDR  version, creation time, the combined size of the next two blocks
///     XIIM  metadata, a zlib stream that is not looked into
///     XIFI  the index, a zlib stream of {"name": {"offset", "size", "md5", "content_type"}}
///     any   the items, each a zlib stream of its own
///
/// Bad data never throws out of a load: it is told in `CargoraErrorEvent`s, and
/// `LoadEvent::COMPLETE` follows all the same. A download also sends `ProgressEvent::PROGRESS`.
class Cargora : public CargoraURLStream {
public:
    using Items = LengthDictionary<std::shared_ptr<CargoraItem>>;

    static constexpr std::uint32_t VERSION_SUPPORTED = 1;

    /// A download is resumed at its URL + `rangeLevelParam` + the bytes it has.
    Cargora(std::uint32_t maxRetryCount, double retryDelayMs,
            std::string rangeLevelParam = DEFAULT_RANGE_PARAM,
            std::uint32_t logLevel = CargoraLogLevelEnum::LOG_FATAL);

    /// With `uncompress` false, each item is inflated only when it is first read.
    HttpRequest loadURL(const std::string& url, bool uncompress = true);
    /// Takes the rest of a little-endian buffer. The load is complete when this returns.
    void loadByteArray(ByteBuffer& bytes, bool uncompress = true);
    void loadByteArray(ByteBuffer&& bytes, bool uncompress = true) {
        loadByteArray(bytes, uncompress);
    }

    /// Throws `std::logic_error` unless `isIndexLoaded`.
    bool contains(const std::string& name);
    /// Null when there is none. Throws `std::logic_error` unless `isLoaded`.
    std::shared_ptr<CargoraItem> getItem(const std::string& name);

    const Items& itemDictionary() const { return itemDictionary_; }
    int count() const { return static_cast<int>(itemDictionary_.getLength()); }

    /// Throws `std::logic_error` unless `isHeaderLoaded`.
    std::uint32_t archiveVersion() const;
    const std::optional<Timestamp>& archiveTimestamp() const { return archiveTimestamp_; }

    bool isHeaderLoaded() const { return isHeaderLoaded_; }
    bool isMetadataLoaded() const { return isMetadataLoaded_; }
    bool isIndexLoaded() const { return isIndexLoaded_; }
    bool isError() const { return isError_; }
    bool isLoaded() const {
        return isHeaderLoaded_ && isMetadataLoaded_ && bytesLoaded_ == bytesTotal_;
    }

    std::int64_t bytesLoaded() const { return bytesLoaded_; }
    std::int64_t bytesTotal() const { return bytesTotal_; }

    void destroy() override;

private:
    void load(const HttpRequest& request) override;
    void close() override;

    void parse();
    template <class BlockClass>
    std::optional<BlockClass> readBlock(ByteBuffer& source, CargoraErrorEvent::Type errorType,
                                        const std::string& failure);
    void readHeader(ByteBuffer& source);
    void readHeaderFields(ByteBuffer& fields);
    void readMetadataAndIndex(ByteBuffer& source);
    void readIndex(GzipBlock& block);
    void addItem(const std::string& name, const Json& entry);
    void prepareItems();
    void assign(CargoraItem& item);
    void logItem(const CargoraItem& item);

    void reportError(CargoraErrorEvent::Type type, const std::string& message);
    [[noreturn]] void refuse(const std::string& message);

    std::uint32_t archiveVersion_ = 0;
    std::optional<Timestamp> archiveTimestamp_;
    std::uint32_t metadataLength_ = 0;
    std::int64_t bytesLoaded_ = 0;
    std::int64_t bytesTotal_ = 0;
    bool isHeaderLoaded_ = false;
    bool isMetadataLoaded_ = false;
    bool isIndexLoaded_ = false;
    bool isError_ = false;
    bool isUncompressEnabled_ = true;

    Items itemDictionary_;
    std::optional<DataBlock> dataBlock_;
    /// Shared by all items, or a small index could name one huge stream a thousand times.
    std::size_t inflatableBytes_ = CargoraItem::MAX_INFLATED_BYTES;
    Connections ownListeners_;
};

}  // namespace voidhop
