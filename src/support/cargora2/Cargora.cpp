/*
 * Turns the bytes of an archive, downloaded or passed in, into a dictionary of items, driven by
 * the class's own LoadEvent::COMPLETE listener. parse() takes the buffered bytes and reads the
 * blocks in order, with isError_, isHeaderLoaded_ and isMetadataLoaded_ deciding whether the next
 * step runs. The index fills itemDictionary_, and what follows it becomes dataBlock_, from which
 * items take their streams: during parsing when uncompressing is on, otherwise when getItem()
 * asks. Damaged data is told through reportError(), whereas a call made too early ends in
 * refuse(), which throws.
 */
#include "support/cargora2/Cargora.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "support/ferrolis/utils/DateUtils.h"
#include "support/ferrolis/utils/NumberUtils.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

using Error = CargoraErrorEvent;
using std::to_string;

std::uint32_t byteCount(const Json& entry, const std::string& key, const std::string& name) {
    const Json& value = member(entry, key);
    const double number = value.is_number() ? toNumber(value) : NOT_A_NUMBER;
    // The condition is negated so that NOT_A_NUMBER, which fails every comparison, is rejected
    // too. The range has to be checked before the cast, since converting an out-of-range double is
    // undefined. 12 passes; -1, 12.5 and 4294967296 throw.
    if (!(number >= 0 && number <= UINT32_MAX && number == std::floor(number))) {
        throw std::runtime_error("the " + key + " of '" + name + "' is no whole number in range");
    }
    return static_cast<std::uint32_t>(number);
}

}  // namespace

Cargora::Cargora(std::uint32_t maxRetryCount, double retryDelayMs, std::string rangeLevelParam,
                 std::uint32_t logLevel)
    : CargoraURLStream(maxRetryCount, retryDelayMs, logLevel, std::move(rangeLevelParam)) {
    // Added first, so that every other listener finds the archive up to date.
    ownListeners_ += on(LoadEvent::COMPLETE, [this] { parse(); });
    ownListeners_ += on(ProgressEvent::PROGRESS, [this](const ProgressEvent& progress) {
        bytesLoaded_ = progress.bytesLoaded;
        bytesTotal_ = progress.bytesTotal;
    });
}

HttpRequest Cargora::loadURL(const std::string& url, bool uncompress) {
    // Set before loading starts, because addItem() copies the flag into each item while the index
    // is read.
    isUncompressEnabled_ = uncompress;
    logDebug("Cargora: Loading archive from '" + url + "'");
    const HttpRequest request{url};
    load(request);
    return request;
}

void Cargora::loadByteArray(ByteBuffer& bytes, bool uncompress) {
    isUncompressEnabled_ = uncompress;
    getData() = bytes.read(bytes.available());
    // Runs parse() synchronously through the constructor's listener. With no download before it,
    // bytesLoaded_ and bytesTotal_ are both still 0, hence equal, which is what isLoaded() asks
    // for.
    dispatchEvent(LoadEvent(LoadEvent::COMPLETE));
}

void Cargora::load(const HttpRequest& request) {
    archiveVersion_ = 0;
    // Unequal, so that the archive does not count as loaded.
    bytesLoaded_ = -1;
    bytesTotal_ = -2;
    isHeaderLoaded_ = false;
    isMetadataLoaded_ = false;
    CargoraURLStream::load(request);
}

void Cargora::close() {
    logDebug("Cargora: Closing stream");
    if (connected()) CargoraURLStream::close();
}

void Cargora::parse() {
    // Afterwards only the data block holds on to these bytes, and only while items need them.
    ByteBuffer source = std::exchange(getData(), ByteBuffer());

    if (!isError_ && !isHeaderLoaded_) readHeader(source);
    // metadataLength_ covers the metadata and index blocks together, so neither is started unless
    // both can be there in full.
    if (!isError_ && isHeaderLoaded_ && !isMetadataLoaded_ &&
        source.available() >= metadataLength_) {
        readMetadataAndIndex(source);
    }
    dataBlock_ = readBlock<DataBlock>(source, Error::PREPARE_DATA_ERROR, "Error preparing data");
    if (!isError_) prepareItems();
}

template <class BlockClass>
std::optional<BlockClass> Cargora::readBlock(ByteBuffer& source, Error::Type errorType,
                                             const std::string& failure) {
    try {
        return BlockClass(source);
    } catch (const std::runtime_error& error) {
        reportError(errorType, failure + ": " + error.what() + ", downloaded=" +
                                   to_string(bytesLoaded_) + "/" + to_string(bytesTotal_));
        return std::nullopt;
    }
}

void Cargora::readHeader(ByteBuffer& source) {
    auto header =
        readBlock<DataBlock>(source, Error::DECOMPRESSION_ERROR, "Error decompressing header data");
    logDebug("Cargora: Reading header");
    // A header that cannot be read at all also lands in the else branch, so listeners then get
    // DECOMPRESSION_ERROR followed by INVALID_FILE_ERROR.
    if (header && header->signature() == "XHDR") {
        readHeaderFields(header->data());
    } else {
        reportError(Error::INVALID_FILE_ERROR, "Invalid file - not Cargora formatted");
    }
}

void Cargora::readHeaderFields(ByteBuffer& fields) {
    Timestamp created;
    try {
        // The three numbers are read in their stored order. If one cannot be read, isHeaderLoaded_
        // stays false and parse() leaves the metadata and index alone.
        archiveVersion_ = fields.readUint32();
        created.setUnixTime(fields.readUint32());
        metadataLength_ = fields.readUint32();
    } catch (const std::runtime_error& error) {
        dispatchEvent(
            CargoraLogEvent(CargoraLogEvent::LOG_FATAL,
                            std::string("Cargora: Error reading block data - ") + error.what()));
        return;
    }
    archiveTimestamp_ = created;

    // With VERSION_SUPPORTED at 1, versions 0 and 1 pass and 2 is refused. Returning here keeps
    // isHeaderLoaded_ false, so archiveVersion() throws although the field is already filled.
    if (archiveVersion_ > VERSION_SUPPORTED) {
        reportError(Error::UNSUPPORTED_VERSION_ERROR,
                    "Unsupported archive version (v." + to_string(archiveVersion_) + ")");
        return;
    }
    logDebug("Cargora: Header is OK (version=" + to_string(archiveVersion_) +
             ", archiveTimestamp=" + DateUtils::formatDate(created.date(), "Y-m-d ^a^t H:i:s") +
             ", metadataLength=" + StringUtils::convertBytesString(metadataLength_) + ")");
    isHeaderLoaded_ = true;
}

void Cargora::readMetadataAndIndex(ByteBuffer& source) {
    const std::string failure = "Error decompressing metadata or index data";
    const auto metadata = readBlock<GzipBlock>(source, Error::DECOMPRESSION_ERROR, failure);
    if (!metadata) return;
    auto index = readBlock<GzipBlock>(source, Error::DECOMPRESSION_ERROR, failure);
    if (!index) return;

    logDebug("Cargora: Reading metadata");
    // Another signature raises no error event, but isLoaded() then stays false and getItem()
    // refuses. The index is read either way, so contains() can still work.
    isMetadataLoaded_ = metadata->signature() == "XIIM";
    readIndex(*index);
}

void Cargora::readIndex(GzipBlock& block) {
    logDebug("Cargora: Reading index");
    if (block.signature() != "XIFI") {
        reportError(Error::PARSE_INDEX_ERROR, "Error parsing index: wrong block signature");
        return;
    }
    try {
        const Json index = parseJson(asText(block.data().bytes()));
        if (!index.is_object()) throw std::runtime_error("it is no JSON object");
        logDebug("Cargora: Index follows");
        for (const auto& [name, entry] : index.items()) addItem(name, entry);
    } catch (const std::runtime_error& error) {
        reportError(Error::PARSE_INDEX_ERROR, std::string("Error parsing index: ") + error.what());
    }
    // Also reached after a parsing error, in which case contains() answers from the entries added
    // before the bad one. A wrong signature returns earlier and leaves the flag false.
    isIndexLoaded_ = true;
}

void Cargora::addItem(const std::string& name, const Json& entry) {
    // Both numbers are checked before the item is made, so a bad entry throws without leaving a
    // half-filled item in the dictionary. The offset counts from the start of the data block's
    // payload, not of the archive.
    const std::uint32_t offset = byteCount(entry, "offset", name);
    const std::uint32_t size = byteCount(entry, "size", name);
    const auto item = std::make_shared<CargoraItem>(name, offset, size, isUncompressEnabled_);
    if (const Json& md5 = member(entry, "md5"); !md5.is_null()) item->md5 = toText(md5);
    if (const Json& type = member(entry, "content_type"); !type.is_null()) {
        item->contentType = toText(type);
    }
    logDebug("Cargora: " + item->toString());
    itemDictionary_.add(name, item);
}

void Cargora::prepareItems() {
    close();
    // A copy, for a listener may destroy the archive on the way.
    const Items::Map items = itemDictionary_.getDictionary();
    for (const auto& [name, item] : items) {
        // Looked at again before each item, since a listener reached through assign() or logItem()
        // may have called destroy(), which empties it. An item that fails to inflate does not end
        // the loop; the others are still tried.
        if (!dataBlock_) return;
        if (isUncompressEnabled_) {
            assign(*item);
        } else {
            logItem(*item);
        }
    }
    if (isUncompressEnabled_) {
        // Every item holds its own bytes now.
        dataBlock_->data().release();
        dataBlock_.reset();
    }
}

void Cargora::assign(CargoraItem& item) {
    // The usual case when getItem() asks for an item that prepareItems() has already inflated.
    // Stopping here also keeps its size from being taken off inflatableBytes_ twice.
    if (item.isAssigned()) {
        logDebug("Cargora: File '" + item.url() + "' already assigned");
        return;
    }
    try {
        // Once the data block is gone, an empty buffer takes its place, so an item that ends past
        // byte 0 fails with the EOF error and is reported like damaged data.
        item.assignData(dataBlock_ ? dataBlock_->data() : ByteBuffer(), inflatableBytes_);
    } catch (const std::runtime_error& error) {
        reportError(Error::DECOMPRESSION_ERROR,
                    std::string("Error decompressing data: ") + error.what());
        return;
    }
    // After items that inflate to 100 MiB in total, the next may grow to 28 of the initial 128
    // MiB. A deferred item takes off 0 here, as nothing has been inflated yet.
    inflatableBytes_ -= item.decompressedLength();
    logItem(item);
}

void Cargora::logItem(const CargoraItem& item) {
    const std::string file = "Cargora: File '" + item.url() + "' ";
    const std::string stored = StringUtils::convertBytesString(item.compressedLength());
    if (!item.isUncompressEnabled()) {
        logDebug(file + "not decompressed (" + stored + ")");
        return;
    }
    // The inflated size relative to the stored one: 1000 bytes that grow to 4000 give 400 %.
    // Starting with 100.0 keeps the arithmetic in floating point, so the 32-bit lengths neither
    // overflow nor lose the fraction.
    const double percent = 100.0 * item.decompressedLength() / item.compressedLength();
    logDebug(file + "decompressed (" + stored + " -> " +
             StringUtils::convertBytesString(item.decompressedLength()) + ", " +
             numberText(NumberUtils::roundDecimalToPlace(percent, 2)) + " %)");
}

bool Cargora::contains(const std::string& name) {
    if (!isIndexLoaded_) refuse("Cargora: Index not loaded yet");
    const bool found = itemDictionary_.get(name) != nullptr;
    logDebug("Cargora: CargoraItem '" + name + "' " + (found ? "exists" : "does not exist"));
    return found;
}

std::shared_ptr<CargoraItem> Cargora::getItem(const std::string& name) {
    if (!isLoaded()) refuse("Cargora: Archive not fully downloaded yet");
    auto item = itemDictionary_.get(name);
    if (!item) return nullptr;
    // A failure here is told by an event, and the item is returned all the same; its isAssigned()
    // is then false. The local shared pointer keeps the item alive even if a listener destroys the
    // archive meanwhile.
    assign(*item);
    logDebug("Cargora: Returning item '" + name + "'");
    return item;
}

std::uint32_t Cargora::archiveVersion() const {
    if (!isHeaderLoaded_) throw std::logic_error("Cargora: Header not loaded yet");
    return archiveVersion_;
}

void Cargora::reportError(Error::Type type, const std::string& message) {
    const std::string text = "Cargora: " + message;
    logFatal(text);
    // Set before the event goes out, so that a listener already sees isError() as true. Nothing is
    // thrown, so callers have to return or check the flag themselves.
    isError_ = true;
    dispatchEvent(Error(type, text));
    close();
}

void Cargora::refuse(const std::string& message) {
    logFatal(message);
    throw std::logic_error(message);
}

void Cargora::destroy() {
    logDebug("Cargora: Destroying");
    CargoraURLStream::destroy();
    close();
    ownListeners_.clear();
    // Items are shared with whoever got them from getItem(), and those holders lose the bytes too.
    // Bytes that must outlive the archive have to be copied or taken with takeData() first.
    for (const auto& [name, item] : itemDictionary_.getDictionary()) item->destroy();
    itemDictionary_.destroy();
    dataBlock_.reset();
    archiveTimestamp_.reset();
    logDebug("Cargora: Destroyed");
}

}  // namespace voidhop
