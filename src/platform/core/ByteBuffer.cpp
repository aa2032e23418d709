#include "platform/core/ByteBuffer.h"

#include <link.h>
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

/// Whether the pages lie in a read-only part of the program or a library, such as the files built
/// into it. Nothing ever writes there, so a page that leaves memory is read from the file again.
bool inReadOnlySegment(std::uintptr_t first, std::uintptr_t end) {
    struct Range {
        std::uintptr_t first, end;
        bool found = false;
    } range{first, end};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& range = *static_cast<Range*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || segment.p_flags != PF_R) continue;
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (range.first >= start && range.end <= start + segment.p_memsz)
                    range.found = true;
            }
            return range.found ? 1 : 0;
        },
        &range);
    return range.found;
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
        // Only whole pages. Those of the program's file are merely unmapped, and stay in the
        // system's cache for the next read and the next start; paging them out would drop them
        // from the cache as well. Elsewhere only paging out is safe, as it never loses a byte.
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(bytes_.data());
        const std::uintptr_t first = (start + page - 1) / page * page;
        const std::uintptr_t end = (start + bytes_.size()) / page * page;
        if (end > first) {
            const int advice = inReadOnlySegment(first, end) ? MADV_DONTNEED : MADV_PAGEOUT;
            madvise(reinterpret_cast<void*>(first), end - first, advice);
        }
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
