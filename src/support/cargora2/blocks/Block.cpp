/*
 * Reads length-prefixed blocks from a buffer and checks before each read that enough bytes remain.
 * The base constructor consumes the eight-byte head, so a derived class can take the payload while
 * it initialises its own buffer. A compressed payload is inflated either at once or on first
 * access.
 */
#include "support/cargora2/blocks/Block.h"

#include <stdexcept>

#include "platform/core/Zlib.h"

namespace voidhop {
namespace {

constexpr std::size_t SIGNATURE_BYTES = 4;
constexpr std::size_t HEAD_BYTES = 8;

void require(const ByteBuffer& source, std::size_t needed, const std::string& what) {
    if (source.available() >= needed) return;
    throw std::runtime_error("Block: EOF while reading block " + what + " (" +
                             std::to_string(needed) + " bytes needed, " +
                             std::to_string(source.available()) + " available)");
}

}  // namespace

Block::Block(ByteBuffer& source) {
    require(source, HEAD_BYTES, "header");
    signature_ = asText(source.read(SIGNATURE_BYTES).bytes());
    length_ = source.readUint32();
    // With 20 bytes in the source and a length of 16 this throws, since the head has left only 12.
    require(source, length_, "data");
}

ByteBuffer Block::readPayload(ByteBuffer& source) const {
    ByteBuffer payload = source.read(length_);
    payload.order = ByteOrder::LITTLE;
    return payload;
}

GzipBlock::GzipBlock(ByteBuffer& source, bool isUncompressEnabled)
    : Block(source), data_(readPayload(source)), isUncompressEnabled_(isUncompressEnabled) {
    if (isUncompressEnabled) uncompress();
}

ByteBuffer& GzipBlock::data() {
    if (isCompressed_) uncompress();
    return data_;
}

void GzipBlock::clear() {
    data_.clear();
    // Otherwise the next `data` would try to inflate the emptied buffer.
    isCompressed_ = false;
}

void GzipBlock::uncompress() {
    try {
        data_ = ByteBuffer(inflateBytes(data_.bytes(), MAX_INFLATED_BYTES), ByteOrder::LITTLE);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("GzipBlock: Error uncompressing block data - ") +
                                 error.what() + ")");
    }
    // Not reached when inflating throws: the bytes stay compressed and a later `data` tries again.
    isCompressed_ = false;
}

}  // namespace voidhop
