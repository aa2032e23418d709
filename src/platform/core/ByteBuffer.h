#pragma once

#include <memory>

#include "platform/core/Bytes.h"

namespace voidhop {

enum class ByteOrder { BIG, LITTLE };

/// Bytes that are read from a moving position and written at their end.
///
/// Copies and pieces are cheap: they share the bytes until one of them is written to. Reading past
/// the end throws `std::runtime_error` and leaves the position alone.
class ByteBuffer {
public:
    explicit ByteBuffer(ByteOrder order = ByteOrder::BIG) : order(order) {}
    ByteBuffer(Bytes bytes, ByteOrder order);
    /// Makes no copy; for bytes that last as long as the program.
    static ByteBuffer ofStatic(ByteView bytes, ByteOrder order);

    ByteOrder order;

    ByteView bytes() const { return bytes_; }
    /// Whether the bytes are built into the program, and so last as long as it does.
    bool isStatic() const { return !owner_ && !bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t available() const { return size() - position_; }

    std::uint32_t readUint32();
    ByteBuffer read(std::size_t count);
    /// A piece from anywhere; the position stays.
    ByteBuffer slice(std::size_t offset, std::size_t count) const;

    void writeUint32(std::uint32_t value);
    /// `more` must not lie in this buffer.
    void write(ByteView more);

    void clear() { *this = ByteBuffer(order); }
    /// Clears it; bytes built into the program also leave memory, which reads them from the
    /// program's file again should anything look at them later.
    void release();

private:
    std::shared_ptr<Bytes> owner_;
    ByteView bytes_;
    std::size_t position_ = 0;
};

}  // namespace voidhop
