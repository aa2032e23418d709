#pragma once

#include <string>

#include "platform/core/ByteBuffer.h"

/// The units of an XBA archive: four characters, a 32-bit length and that many bytes. Each is read
/// by its constructor from a buffer's position, and throws `std::runtime_error` if it cannot be.
namespace voidhop {

/// Reads the head, makes sure that the payload is all there and leaves it in the buffer.
class Block {
public:
    explicit Block(ByteBuffer& source);
    virtual ~Block() = default;

    const std::string& signature() const { return signature_; }
    std::uint32_t length() const { return length_; }

    virtual void destroy() {}

protected:
    ByteBuffer readPayload(ByteBuffer& source) const;

private:
    std::string signature_;
    std::uint32_t length_ = 0;
};

/// A block whose payload is taken as it is.
class DataBlock : public Block {
public:
    explicit DataBlock(ByteBuffer& source) : Block(source), data_(readPayload(source)) {}

    ByteBuffer& data() { return data_; }

    void clear() { data_.clear(); }
    void destroy() override { clear(); }

private:
    ByteBuffer data_;
};

/// A block whose payload is one zlib stream, in spite of the name.
class GzipBlock : public Block {
public:
    /// Room for the index of some 50,000 items.
    static constexpr std::size_t MAX_INFLATED_BYTES = 4 << 20;

    /// With `isUncompressEnabled` false, the stream is inflated by the first `data`.
    explicit GzipBlock(ByteBuffer& source, bool isUncompressEnabled = true);

    bool isUncompressEnabled() const { return isUncompressEnabled_; }
    ByteBuffer& data();

    void clear();
    void destroy() override { clear(); }

private:
    void uncompress();

    ByteBuffer data_;
    bool isUncompressEnabled_;
    bool isCompressed_ = true;
};

}  // namespace voidhop
