#include "platform/core/ByteBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace voidhop {
namespace {

constexpr std::size_t UINT32_SIZE = 4;

std::size_t shiftOfByte(std::size_t index, ByteOrder order) {
    return 8 * (order == ByteOrder::LITTLE ? index : UINT32_SIZE - 1 - index);
}

}  // namespace

ByteBuffer::ByteBuffer(Bytes bytes, ByteOrder order)
    : order(order), owner_(std::make_shared<Bytes>(std::move(bytes))), bytes_(*owner_) {}

ByteBuffer ByteBuffer::ofStatic(ByteView bytes, ByteOrder order) {
    ByteBuffer buffer(order);
    buffer.bytes_ = bytes;
    return buffer;
}

void ByteBuffer::release() {
    if (!owner_ && !bytes_.empty()) {
        // Only whole pages, and only by paging out: unlike discarding, that never loses a byte,
        // wherever the bytes lie.
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(bytes_.data());
        const std::uintptr_t first = (start + page - 1) / page * page;
        const std::uintptr_t end = (start + bytes_.size()) / page * page;
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_PAGEOUT);
    }
    clear();
}

std::uint32_t ByteBuffer::readUint32() {
    const ByteView number = read(UINT32_SIZE).bytes();
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < UINT32_SIZE; ++i) {
        value |= std::uint32_t{number[i]} << shiftOfByte(i, order);
    }
    return value;
}

ByteBuffer ByteBuffer::read(std::size_t count) {
    ByteBuffer piece = slice(position_, count);
    position_ += count;
    return piece;
}

ByteBuffer ByteBuffer::slice(std::size_t offset, std::size_t count) const {
    if (offset > size() || count > size() - offset) throw std::runtime_error("end of data");
    ByteBuffer piece(order);
    piece.owner_ = owner_;
    piece.bytes_ = bytes_.subspan(offset, count);
    return piece;
}

void ByteBuffer::writeUint32(std::uint32_t value) {
    std::array<std::uint8_t, UINT32_SIZE> number;
    for (std::size_t i = 0; i < UINT32_SIZE; ++i) number[i] = value >> shiftOfByte(i, order);
    write(number);
}

void ByteBuffer::write(ByteView more) {
    const bool ownsAlone = owner_.use_count() == 1 && owner_->size() == size();
    if (!ownsAlone) owner_ = std::make_shared<Bytes>(bytes_.begin(), bytes_.end());
    owner_->insert(owner_->end(), more.begin(), more.end());
    bytes_ = *owner_;
}

}  // namespace voidhop
